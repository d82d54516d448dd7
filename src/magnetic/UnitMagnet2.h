// The magnetic particle procedure, one stage per menu command: the workpiece with its
// defects, magnetised, and powdered, where the field lines bend around the defects.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "frame/StepForm.h"

class TFormMagnet2 : public TStepForm {
  public:
    TFormMagnet2();
    vcl::TMenuItem Magnet{QStringLiteral("&Magnetisierung")};
    vcl::TMenuItem AufMagpulver{QStringLiteral("Auftragen des Magnetpulvers")};

    void MagnetClick(vcl::TObject* Sender);
    void AufMagpulverClick(vcl::TObject* Sender);
    void PaintBoxHauptPaint(vcl::TObject* Sender);

  private:
    void Poles();
    void FieldLines();
    void Fehlstellen();
};

extern TFormMagnet2* FormMagnet2;
