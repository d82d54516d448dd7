// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnetic/UnitMagnet1.h"
#include "frame/Colours.h"

using namespace platform;

TFormMagnet1* FormMagnet1 = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {30, VELM_TEXT("TFormMagnet1",
                   "Das Magnetpulververfahren ist zur Lokalisierung von Oberflächenrissen")},
    {70, VELM_TEXT("TFormMagnet1",
                   "und von Rissen dicht unter der Oberfläche geeignet. Über die Tiefe eines")},
    {110, VELM_TEXT("TFormMagnet1", "Fehlers gibt es jedoch keine Auskunft.")},

    {160, VELM_TEXT("TFormMagnet1",
                    "Dieses Verfahren setzt voraus, dass im Werkstück ein magnetischer Fluss")},
    {200, VELM_TEXT("TFormMagnet1",
                    "erzeugt wird. Es ist daher nur bei ferromagnetischen Stoffen anwendbar.")},

    {250, VELM_TEXT("TFormMagnet1",
                    "Das Verfahren beruht auf dem physikalischen Effekt der Feldverdrängung")},
    {290, VELM_TEXT("TFormMagnet1",
                    "durch Risse, Schlackeneinschlüsse, Lunker oder andere Werkstofffehler.")},
};

constexpr TTextPage kPage{20, TFontScale::ScaledY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = VELM_TEXT("TFormMagnet1", "Allgemeines zum Magnetpulververfahren"),
    .left = ScaledX(20),
    .top = ScaledY(40),
    .width = ScaledX(750),
    .height = ScaledY(400),
    .boxColor = kLightGreen,
    .about = VELM_TEXT(
        "TFormMagnet1",
        "Eine Textseite: welche Fehler die Magnetpulverprüfung findet (nicht ihre Tiefe), dass sie "
        "nur an ferromagnetischen Werkstoffen gelingt und wie sie die Feldverdrängung nutzt.")};

}  // namespace

TFormMagnet1::TFormMagnet1() : TTextPageForm(kFrame, kPage) {}
