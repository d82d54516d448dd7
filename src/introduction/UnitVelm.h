// The introduction page.
#pragma once

#include "frame/TextPage.h"

class TFormVelm : public TTextPageForm {
  public:
    TFormVelm();
};

extern TFormVelm* FormVelm;
