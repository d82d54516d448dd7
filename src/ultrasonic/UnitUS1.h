// The pulse-echo test on a defect-free specimen.
#pragma once

#include "ultrasonic/PulseEchoForm.h"

class TFormUS1 : public TPulseEchoForm {
  public:
    TFormUS1();
};

extern TFormUS1* FormUS1;
