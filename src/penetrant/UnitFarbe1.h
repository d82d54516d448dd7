// The general page on dye penetrant testing.
#pragma once

#include "frame/TextPage.h"

class TFormFarbe1 : public TTextPageForm {
  public:
    TFormFarbe1();
};

extern TFormFarbe1* FormFarbe1;
