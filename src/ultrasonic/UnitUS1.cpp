#include "UnitUS1.h"

TFormUS1* FormUS1 = nullptr;

TFormUS1::TFormUS1() : TLessonForm(TLesson::US1) {
    MainMenu1.Add(NeuerImpuls1);
    TimerImpuls.Interval = 50;
}
