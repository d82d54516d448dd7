// The general page on X-ray testing.
#pragma once

#include "LessonForm.h"

class TFormRoentgen2 : public TLessonForm {
  public:
    TFormRoentgen2();
};

extern TFormRoentgen2* FormRoentgen2;
