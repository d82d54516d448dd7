#include "UnitUS3.h"

TFormUS3* FormUS3 = nullptr;

TFormUS3::TFormUS3() : TLessonForm(TLesson::US3) {
    MainMenu1.Add(Start1);
    MainMenu1.Add(Beenden1);
}
