// The introduction page.
#pragma once

#include "TextPage.h"

class TFormVelm : public TTextPageForm {
  public:
    TFormVelm();
};

extern TFormVelm* FormVelm;
