// The general page on magnetic particle testing.
#pragma once

#include "LessonForm.h"

class TFormMagnet1 : public TLessonForm {
  public:
    TFormMagnet1();
};

extern TFormMagnet1* FormMagnet1;
