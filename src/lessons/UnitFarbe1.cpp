#include "UnitFarbe1.h"

TFormFarbe1* FormFarbe1 = nullptr;

TFormFarbe1::TFormFarbe1() : TLessonForm(TLesson::Farbe1) {}
