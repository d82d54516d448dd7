// The animated X-ray tube.
#pragma once

#include "LessonForm.h"
#include "Timers.h"

class TFormRoentgen1 : public TLessonForm {
  public:
    TFormRoentgen1();
    TPaintBox PaintBoxSchwarz{*this};
    TMenuItem Start1{QStringLiteral("&Start")};
    TMenuItem Stopp1{QStringLiteral("&Stopp")};
    TTimer TimerKathode1;
    TTimer TimerRoentgen1;
    TTimer TimerKathode2;
    TTimer TimerRoentgen2;
};

extern TFormRoentgen1* FormRoentgen1;
