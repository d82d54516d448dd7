#include "UnitRoentgen1.h"

TFormRoentgen1* FormRoentgen1 = nullptr;

TFormRoentgen1::TFormRoentgen1() : TLessonForm(TLesson::Roentgen1) {
    MainMenu1.Add(Start1);
    MainMenu1.Add(Stopp1);
}
