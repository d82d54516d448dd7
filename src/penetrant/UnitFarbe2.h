// The dye penetrant procedure, one stage per menu command: pre-cleaning, penetrant,
// washing off and developer, and the indications after developing.
#pragma once

#include "StepForm.h"

class TFormFarbe2 : public TStepForm {
  public:
    TFormFarbe2();
    TMenuItem Eindringmittel1{QStringLiteral("&Auftragung des Eindringmittels")};
    TMenuItem AuftragungdesEntwicklers1{QStringLiteral("Auftragung des &Entwicklers")};
    TMenuItem NachdemEntwickeln1{QStringLiteral("Nach &dem Entwickeln")};

    void Eindringmittel1Click(TObject* Sender);
    void AuftragungdesEntwicklers1Click(TObject* Sender);
    void NachdemEntwickeln1Click(TObject* Sender);
    void PaintBoxHauptPaint(TObject* Sender);

  private:
    void TopLayer(TColor color);
};

extern TFormFarbe2* FormFarbe2;
