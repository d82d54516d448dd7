// The introduction page.
#pragma once

#include "LessonForm.h"

class TFormVelm : public TLessonForm {
  public:
    TFormVelm();
};

extern TFormVelm* FormVelm;
