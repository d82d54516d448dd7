// The chart of wavelength ranges used in X-ray testing.
#pragma once

#include "LessonForm.h"

class TFormRoentgenA : public TLessonForm {
  public:
    TFormRoentgenA();
    // In this window the two frame items are called Ende and ESC.
    TMenuItem& Ende = Ende1;
    TMenuItem& ESC = ESC1;
};

extern TFormRoentgenA* FormRoentgenA;
