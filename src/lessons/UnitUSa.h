// The general page on ultrasonic testing.
#pragma once

#include "LessonForm.h"

class TFormUSa : public TLessonForm {
  public:
    TFormUSa();
};

extern TFormUSa* FormUSa;
