#include "UnitRoentgen2.h"

TFormRoentgen2* FormRoentgen2 = nullptr;

TFormRoentgen2::TFormRoentgen2() : TLessonForm(TLesson::Roentgen2) {}
