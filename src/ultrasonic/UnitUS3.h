// Scanning a plate with a probe that follows the mouse.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/LessonForm.h"

class TFormUS3 : public TLessonForm {
  public:
    TFormUS3();
    // Bottom to top: the scene, the probe circle, then PaintBoxHaupt (brought to the
    // front), which draws nothing and catches the mouse also over the probe.
    vcl::TPaintBox PaintBoxProbe{*this};
    vcl::TShape Shape1{*this};
    vcl::TMenuItem Start1{QStringLiteral("&Start")};
    vcl::TMenuItem Beenden1{QStringLiteral("&Stopp")};

    // The scan is running: mouse moves over the plate move the probe.
    bool PruefkopfAktiv = false;

    void FormCreate(vcl::TObject* Sender) override;
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void PaintBoxProbePaint(vcl::TObject* Sender);
    void PaintBoxHauptMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
    void Start1Click(vcl::TObject* Sender);
    void Beenden1Click(vcl::TObject* Sender);

  private:
    bool OverPlate(int X, int Y) const;
    void PlaceProbe(int X, int Y);
    void DrawScreenLabels();
    void DrawTrace();
    // Lights the echo of the defect under the probe and greys out all others; cuts
    // the back-wall echo's tip while a defect is hit.
    void DrawEchoes(int X, int Y);
};

extern TFormUS3* FormUS3;
