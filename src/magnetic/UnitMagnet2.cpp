#include "UnitMagnet2.h"

TFormMagnet2* FormMagnet2 = nullptr;

TFormMagnet2::TFormMagnet2() : TLessonForm(TLesson::Magnet2) {
    MainMenu1.Add(Magnet);
    MainMenu1.Add(AufMagpulver);
    MainMenu1.Add(NeuZeichnen1);
    AufMagpulver.Enabled = false;
}
