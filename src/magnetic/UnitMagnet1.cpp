// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnetic/UnitMagnet1.h"
#include "frame/Colours.h"

using namespace platform;

TFormMagnet1* FormMagnet1 = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {30, QT_TRANSLATE_NOOP(
             "velm", "Das Magnetpulververfahren ist zur Lokalisierung von Oberflächenrissen")},
    {70, QT_TRANSLATE_NOOP(
             "velm", "und von Rissen dicht unter der Oberfläche geeignet. Über die Tiefe eines")},
    {110, QT_TRANSLATE_NOOP("velm", "Fehlers gibt es jedoch keine Auskunft.")},

    {160, QT_TRANSLATE_NOOP(
              "velm", "Dieses Verfahren setzt voraus, dass im Werkstück ein magnetischer Fluss")},
    {200, QT_TRANSLATE_NOOP(
              "velm", "erzeugt wird. Es ist daher nur bei ferromagnetischen Stoffen anwendbar.")},

    {250, QT_TRANSLATE_NOOP(
              "velm", "Das Verfahren beruht auf dem physikalischen Effekt der Feldverdrängung")},
    {290, QT_TRANSLATE_NOOP(
              "velm", "durch Risse, Schlackeneinschlüsse, Lunker oder andere Werkstofffehler.")},
};

constexpr TTextPage kPage{20, TFontScale::FaktorY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = QT_TRANSLATE_NOOP("velm", "Allgemeines zum Magnetpulververfahren"),
    .left = ByFaktorX(20),
    .top = ByFaktorY(40),
    .width = ByFaktorX(750),
    .height = ByFaktorY(400),
    .boxColor = kLightGreen,
    .about = QT_TRANSLATE_NOOP(
        "velm",
        "Eine Textseite: welche Fehler die Magnetpulverprüfung findet (nicht ihre Tiefe), dass sie "
        "nur an ferromagnetischen Werkstoffen gelingt und wie sie die Feldverdrängung nutzt.")};

}  // namespace

TFormMagnet1::TFormMagnet1() : TTextPageForm(kFrame, kPage) {}
