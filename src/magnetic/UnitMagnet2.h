// The magnetic particle procedure, one stage per menu command.
#pragma once

#include "LessonForm.h"

class TFormMagnet2 : public TLessonForm {
  public:
    TFormMagnet2();
    TMenuItem Magnet{QStringLiteral("&Magnetisierung")};
    TMenuItem AufMagpulver{QStringLiteral("Auftragen des Magnetpulvers")};
    TMenuItem NeuZeichnen1{QStringLiteral("&Neu Zeichnen")};
};

extern TFormMagnet2* FormMagnet2;
