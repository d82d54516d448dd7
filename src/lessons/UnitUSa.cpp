#include "UnitUSa.h"

TFormUSa* FormUSa = nullptr;

TFormUSa::TFormUSa() : TLessonForm(TLesson::USa) {
    PaintBoxHaupt.ParentFont = false;
    PaintBoxHaupt.Font = TFont{QStringLiteral("MS Sans Serif"), -11, clWindowText, fsNormal};
}
