// The magnetic particle procedure, one stage per menu command: the workpiece with its
// defects, magnetised, and powdered, where the field lines bend around the defects.
#pragma once

#include <span>

#include "StepForm.h"

class TFormMagnet2 : public TStepForm {
  public:
    TFormMagnet2();
    TMenuItem Magnet{QStringLiteral("&Magnetisierung")};
    TMenuItem AufMagpulver{QStringLiteral("Auftragen des Magnetpulvers")};

    void MagnetClick(TObject* Sender);
    void AufMagpulverClick(TObject* Sender);
    void PaintBoxHauptPaint(TObject* Sender);

  private:
    void Poles();
    void FieldLines();
    void Fehlstellen();
};

extern TFormMagnet2* FormMagnet2;
