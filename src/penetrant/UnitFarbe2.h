// The dye penetrant procedure, one stage per menu command: pre-cleaning, penetrant,
// washing off and developer, and the indications after developing.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frame/StepForm.h"

class TFormFarbe2 : public TStepForm {
    Q_DECLARE_TR_FUNCTIONS(TFormFarbe2)

  public:
    TFormFarbe2();
    TMenuItem Eindringmittel1{tr("&Auftragung des Eindringmittels")};
    TMenuItem AuftragungdesEntwicklers1{tr("Auftragung des &Entwicklers")};
    TMenuItem NachdemEntwickeln1{tr("Nach &dem Entwickeln")};

    void Eindringmittel1Click(platform::TObject* Sender);
    void AuftragungdesEntwicklers1Click(platform::TObject* Sender);
    void NachdemEntwickeln1Click(platform::TObject* Sender);
    void PaintBoxHauptPaint(platform::TObject* Sender);

  private:
    void TopLayer(const platform::TDrawStyle& layer);
};

extern TFormFarbe2* FormFarbe2;
