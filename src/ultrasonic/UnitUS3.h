// Scanning a plate with a probe that follows the mouse.
#pragma once

#include "LessonForm.h"

class TFormUS3 : public TLessonForm {
  public:
    TFormUS3();
    TPaintBox PaintBoxProbe{*this};
    TShape Shape1{*this};
    TMenuItem Start1{QStringLiteral("&Start")};
    TMenuItem Beenden1{QStringLiteral("&Stopp")};
};

extern TFormUS3* FormUS3;
