// The dye penetrant procedure, one stage per menu command.
#pragma once

#include "LessonForm.h"

class TFormFarbe2 : public TLessonForm {
  public:
    TFormFarbe2();
    TMenuItem Eindringmittel1{QStringLiteral("&Auftragung des Eindringmittels")};
    TMenuItem AuftragungdesEntwicklers1{QStringLiteral("Auftragung des &Entwicklers")};
    TMenuItem NachdemEntwickeln1{QStringLiteral("Nach &dem Entwickeln")};
    TMenuItem NeuZeichnen1{QStringLiteral("&Neu Zeichnen")};
};

extern TFormFarbe2* FormFarbe2;
