// The general page on magnetic particle testing.
#pragma once

#include "frame/TextPage.h"

class TFormMagnet1 : public TTextPageForm {
  public:
    TFormMagnet1();
};

extern TFormMagnet1* FormMagnet1;
