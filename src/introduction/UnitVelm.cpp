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
    {10, "Ziel der zerstörungsfreien Werkstoffprüfung ist es, Fehler an der"},
    {45, "Oberfläche und/oder im Inneren von Erzeugnissen der metallerzeugenden"},
    {80, "Industrie sowie von Werkstücken vor ihrer Inbetriebnahme oder während"},
    {115, "ihres Einsatzes zu erkennen, ohne dabei den Werkstoff zu beschädigen."},
    {160, "Verfahren und deren Anwendung:"},
    {200, "- Kapillarverfahren (Farbeindringverfahren): Ortung von Oberflächenrissen."},
    {250, "- Magnetische Prüfverfahren: Ortung von Rissen und Fremdeinschlüssen"},
    {290, "  in oder nahe der Oberfläche magnetisierbarer Werkstoffe."},
    {340, "- Röntgen-/Gamma-Strahlen-Prüfung: Ortung von Schlackeneinschlüssen,"},
    {380, "  Lunkern und Seigerungen im Inneren des Werkstücks."},
    {430, "- Ultraschallprüfung: Bestimmung der Größe und der Tiefenlage von"},
    {470, "  Werkstofftrennungen im Inneren des Werkstoffs."},
};

constexpr TTextPage kPage{10, TFontScale::FaktorY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{.caption = "Einleitung zur zerstörungsfreien Werkstoffprüfung",
                              .left = Pixels(20),
                              .top = Pixels(10),
                              .width = ByFaktorX(750),
                              .height = ByFaktorY(502),
                              .boxColor = kLightGreen};

}  // namespace

TFormVelm::TFormVelm() : TTextPageForm(kFrame, kPage) {}
