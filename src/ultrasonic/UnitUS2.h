// The pulse-echo test on a specimen with a defect.
#pragma once

#include "LessonForm.h"
#include "Timers.h"

class TFormUS2 : public TLessonForm {
  public:
    TFormUS2();
    TMenuItem NeuerImpuls1{QStringLiteral("&Impuls")};
    TTimer TimerImpuls;
};

extern TFormUS2* FormUS2;
