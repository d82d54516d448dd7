#include "UnitRoentgenA.h"

TFormRoentgenA* FormRoentgenA = nullptr;

TFormRoentgenA::TFormRoentgenA() : TLessonForm(TLesson::RoentgenA) {}
