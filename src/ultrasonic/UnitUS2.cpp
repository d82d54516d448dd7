#include "UnitUS2.h"

TFormUS2* FormUS2 = nullptr;

TFormUS2::TFormUS2() : TLessonForm(TLesson::US2) {
    MainMenu1.Add(NeuerImpuls1);
    TimerImpuls.Interval = 50;
}
