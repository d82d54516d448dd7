// The chart of wavelength ranges used in X-ray testing.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "frame/LessonForm.h"

class TFormRoentgenA : public TLessonForm {
    Q_DECLARE_TR_FUNCTIONS(TFormRoentgenA)

  public:
    TFormRoentgenA();
    // In this window the two frame items are called Ende and ESC.
    platform::TMenuItem& Ende = Ende1;
    platform::TMenuItem& ESC = ESC1;

    // The screen centre, as the main window computes it.
    int MitteX = 0;
    int MitteY = 0;
    // The x of the decades 10^-6 m ... 10^-12 m, in pixels, laid out from the screen's
    // size and centre.
    std::array<int, 7> DecadeX() const;
    void FormCreate(platform::TObject* Sender) override;
    void PaintBoxHauptPaint(platform::TObject* Sender);
    void EndeClick(platform::TObject* Sender);
    void ESCClick(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);

  protected:
    QString PictureDescription() const override;
};

extern TFormRoentgenA* FormRoentgenA;
