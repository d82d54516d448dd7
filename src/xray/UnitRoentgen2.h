// The general page on X-ray testing.
#pragma once

#include "frame/TextPage.h"

class TFormRoentgen2 : public TTextPageForm {
  public:
    TFormRoentgen2();
};

extern TFormRoentgen2* FormRoentgen2;
