#include "UnitVelm.h"

TFormVelm* FormVelm = nullptr;

TFormVelm::TFormVelm() : TLessonForm(TLesson::Velm) {}
