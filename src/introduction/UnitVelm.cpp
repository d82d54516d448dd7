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
    {10,
     VELM_TEXT("TFormVelm", "Ziel der zerstörungsfreien Werkstoffprüfung ist es, Fehler an der")},
    {45, VELM_TEXT("TFormVelm",
                   "Oberfläche und/oder im Inneren von Erzeugnissen der metallerzeugenden")},
    {80, VELM_TEXT("TFormVelm",
                   "Industrie sowie von Werkstücken vor ihrer Inbetriebnahme oder während")},
    {115, VELM_TEXT("TFormVelm",
                    "ihres Einsatzes zu erkennen, ohne dabei den Werkstoff zu beschädigen.")},
    {160, VELM_TEXT("TFormVelm", "Verfahren und deren Anwendung:")},
    {200, VELM_TEXT("TFormVelm",
                    "- Kapillarverfahren (Farbeindringverfahren): Ortung von Oberflächenrissen.")},
    {250, VELM_TEXT("TFormVelm",
                    "- Magnetische Prüfverfahren: Ortung von Rissen und Fremdeinschlüssen")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {290, VELM_TEXT("TFormVelm", "  in oder nahe der Oberfläche magnetisierbarer Werkstoffe.")},
    {340, VELM_TEXT("TFormVelm",
                    "- Röntgen-/Gamma-Strahlen-Prüfung: Ortung von Schlackeneinschlüssen,")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {380, VELM_TEXT("TFormVelm", "  Lunkern und Seigerungen im Inneren des Werkstücks.")},
    {430,
     VELM_TEXT("TFormVelm", "- Ultraschallprüfung: Bestimmung der Größe und der Tiefenlage von")},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {470, VELM_TEXT("TFormVelm", "  Werkstofftrennungen im Inneren des Werkstoffs.")},
};

constexpr TTextPage kPage{10, TFontScale::ScaledY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = VELM_TEXT("TFormVelm", "Einleitung zur zerstörungsfreien Werkstoffprüfung"),
    .left = Pixels(20),
    .top = Pixels(10),
    .width = ScaledX(750),
    .height = ScaledY(502),
    .boxColor = kLightGreen,
    .about = VELM_TEXT("TFormVelm",
                       "Eine Textseite: wozu die zerstörungsfreie Werkstoffprüfung dient "
                       "und welches Verfahren welche Fehler findet.")};

}  // namespace

TFormVelm::TFormVelm() : TTextPageForm(kFrame, kPage) {}
