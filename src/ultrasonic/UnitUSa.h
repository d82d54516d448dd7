// The general page on ultrasonic testing.
#pragma once

#include "frame/TextPage.h"

class TFormUSa : public TTextPageForm {
  public:
    TFormUSa();
};

extern TFormUSa* FormUSa;
