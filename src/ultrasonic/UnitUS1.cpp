// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ultrasonic/UnitUS1.h"
#include "frame/Colours.h"

using namespace platform;

TFormUS1* FormUS1 = nullptr;

namespace {

// The whole wave front runs to the back wall and back.
constexpr int kAllRows[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr TPulseEchoLayout kLayout{
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    VELM_TEXT("TFormUS1",
              " Ultraschallprüfung mit dem Impuls-Echo-Verfahren: Fehlerfreier Prüfkörper "),
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {270, 190, VELM_TEXT("TFormUS1", " Impuls "), 220},  // up to the back wall
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {270, 190, VELM_TEXT("TFormUS1", "  Echo  "), 220},
    //: Blanks at the ends and runs of blanks are layout (margin, indent, columns): keep them
    {610, 180, VELM_TEXT("TFormUS1", " Werkstückdicke ")},
    kAllRows,
    VELM_TEXT("TFormUS1",
              "Links ein fehlerfreies Werkstück im Schnitt, an seiner linken Seite der Prüfkopf, "
              "Sender und Empfänger zugleich, mit einer Schicht Kopplungsmittel. Rechts der "
              "Oszillographenschirm mit seinem Raster; links auf dem Schirm das Eingangssignal."),
};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = VELM_TEXT("TFormUS1", "Ultraschallprüfung: Impuls-Echo-Verfahren 1 (schematisch)"),
    .boxFillsClient = true,
    .boxColor = clWhite,
    .pictureName = VELM_TEXT("TFormUS1", "Impuls-Echo-Verfahren am fehlerfreien Prüfkörper"),
    .about = VELM_TEXT("TFormUS1",
                       "Eine Animation des Impuls-Echo-Verfahrens an einem fehlerfreien "
                       "Prüfkörper: wie weit das Rückwandecho auf dem Bildschirm steht, "
                       "zeigt die Dicke. „Impuls“ sendet einen Schallimpuls.")};

}  // namespace

TFormUS1::TFormUS1() : TPulseEchoForm(kFrame, kLayout) {}
