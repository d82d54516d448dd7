// The general page on dye penetrant testing.
#pragma once

#include "LessonForm.h"

class TFormFarbe1 : public TLessonForm {
  public:
    TFormFarbe1();
};

extern TFormFarbe1* FormFarbe1;
