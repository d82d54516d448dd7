#include "UnitFarbe2.h"

TFormFarbe2* FormFarbe2 = nullptr;

TFormFarbe2::TFormFarbe2() : TLessonForm(TLesson::Farbe2) {
    MainMenu1.Add(Eindringmittel1);
    MainMenu1.Add(AuftragungdesEntwicklers1);
    MainMenu1.Add(NachdemEntwickeln1);
    MainMenu1.Add(NeuZeichnen1);
    AuftragungdesEntwicklers1.Enabled = false;
    NachdemEntwickeln1.Enabled = false;
}
