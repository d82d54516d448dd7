// The pulse-echo test on a defect-free specimen.
#pragma once

#include "LessonForm.h"
#include "Timers.h"

class TFormUS1 : public TLessonForm {
  public:
    TFormUS1();
    TMenuItem NeuerImpuls1{QStringLiteral("&Impuls")};
    TTimer TimerImpuls;
};

extern TFormUS1* FormUS1;
