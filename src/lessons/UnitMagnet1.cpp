#include "UnitMagnet1.h"

TFormMagnet1* FormMagnet1 = nullptr;

TFormMagnet1::TFormMagnet1() : TLessonForm(TLesson::Magnet1) {}
