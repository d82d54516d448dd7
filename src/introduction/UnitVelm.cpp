// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "introduction/UnitVelm.h"
#include "frame/Colours.h"

using namespace platform;

TFormVelm* FormVelm = nullptr;

namespace {

// Continuation lines of the list items start with two blanks, so that they stand
// under the text after the dash.
constexpr TTextLine kLines[] = {
    {10, QT_TRANSLATE_NOOP("velm",
                           "Ziel der zerstörungsfreien Werkstoffprüfung ist es, Fehler an der")},
    {45, QT_TRANSLATE_NOOP(
             "velm", "Oberfläche und/oder im Inneren von Erzeugnissen der metallerzeugenden")},
    {80, QT_TRANSLATE_NOOP(
             "velm", "Industrie sowie von Werkstücken vor ihrer Inbetriebnahme oder während")},
    {115, QT_TRANSLATE_NOOP(
              "velm", "ihres Einsatzes zu erkennen, ohne dabei den Werkstoff zu beschädigen.")},
    {160, QT_TRANSLATE_NOOP("velm", "Verfahren und deren Anwendung:")},
    {200,
     QT_TRANSLATE_NOOP(
         "velm", "- Kapillarverfahren (Farbeindringverfahren): Ortung von Oberflächenrissen.")},
    {250, QT_TRANSLATE_NOOP(
              "velm", "- Magnetische Prüfverfahren: Ortung von Rissen und Fremdeinschlüssen")},
    {290, QT_TRANSLATE_NOOP("velm", "  in oder nahe der Oberfläche magnetisierbarer Werkstoffe.")},
    {340, QT_TRANSLATE_NOOP(
              "velm", "- Röntgen-/Gamma-Strahlen-Prüfung: Ortung von Schlackeneinschlüssen,")},
    {380, QT_TRANSLATE_NOOP("velm", "  Lunkern und Seigerungen im Inneren des Werkstücks.")},
    {430, QT_TRANSLATE_NOOP("velm",
                            "- Ultraschallprüfung: Bestimmung der Größe und der Tiefenlage von")},
    {470, QT_TRANSLATE_NOOP("velm", "  Werkstofftrennungen im Inneren des Werkstoffs.")},
};

constexpr TTextPage kPage{10, TFontScale::FaktorY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = QT_TRANSLATE_NOOP("velm", "Einleitung zur zerstörungsfreien Werkstoffprüfung"),
    .left = Pixels(20),
    .top = Pixels(10),
    .width = ByFaktorX(750),
    .height = ByFaktorY(502),
    .boxColor = kLightGreen,
    .about = QT_TRANSLATE_NOOP("velm",
                               "Eine Textseite: wozu die zerstörungsfreie Werkstoffprüfung dient "
                               "und welches Verfahren welche Fehler findet.")};

}  // namespace

TFormVelm::TFormVelm() : TTextPageForm(kFrame, kPage) {}
