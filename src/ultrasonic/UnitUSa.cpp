// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ultrasonic/UnitUSa.h"
#include "frame/Colours.h"

using namespace platform;

TFormUSa* FormUSa = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {5,
     VELM_TEXT("TFormUSa", "Die Frequenz von Ultraschallwellen liegt oberhalb der Hörgrenze des")},
    {35, VELM_TEXT("TFormUSa",
                   "Menschen (16 bis 20 kHz). In der Technik verwendet man Ultraschall mit")},
    {65,
     VELM_TEXT("TFormUSa", "Frequenzen zwischen 0,5 und 15 MHz. Die Schallgeschwindigkeit hängt")},
    {95, VELM_TEXT("TFormUSa", "vom Werkstoff ab, in dem sich die Schallwellen ausbreiten.")},

    {135, VELM_TEXT("TFormUSa", "Fehlstellen, aber auch die Werkstückoberfläche reflektieren die")},
    {165, VELM_TEXT("TFormUSa",
                    "Schallwellen. Daher muss der Sender über ein Koppelmittel (Öl, Wasser)")},
    {195, VELM_TEXT("TFormUSa", "mit der Werkstückoberfläche verbunden werden.")},

    {235, VELM_TEXT("TFormUSa",
                    "Ein Fehler kann festgestellt werden, wenn er senkrecht zur Schallrichtung")},
    {265, VELM_TEXT("TFormUSa", "mindestens so groß ist wie die halbe Wellenlänge des Schalls.")},

    {305,
     VELM_TEXT("TFormUSa", "Beim Durchschallungsverfahren arbeitet man mit einem Sender, der die")},
    {335, VELM_TEXT("TFormUSa",
                    "Schallwellen in den Werkstoff einleitet, und einem getrennten Empfänger,")},
    {365,
     VELM_TEXT("TFormUSa", "der sich auf der gegenüberliegenden Seite des Prüfstücks befindet.")},

    {405,
     VELM_TEXT("TFormUSa", "Für die praktische Anwendung ist jedoch das Impuls-Echo-Verfahren")},
    {435, VELM_TEXT("TFormUSa", "von größerer Bedeutung. Bei ihm wird ein und derselbe Prüfkopf")},
    {465, VELM_TEXT("TFormUSa",
                    "abwechselnd als Sender und als Empfänger der Schallwellen geschaltet.")},
};

// This page's font height follows the horizontal factor.
constexpr TTextPage kPage{20, TFontScale::ScaledX, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = VELM_TEXT("TFormUSa", "Allgemeines zur Ultraschallprüfung"),
    .left = ScaledX(20),
    .top = ScaledY(10),
    .width = ScaledX(750),
    .height = ScaledY(502),
    .boxColor = kLightGreen,
    .about = VELM_TEXT("TFormUSa",
                       "Eine Textseite: Frequenzen des Ultraschalls, Ankopplung, der kleinste "
                       "nachweisbare Fehler, Durchschallung und Impuls-Echo-Verfahren.")};

}  // namespace

TFormUSa::TFormUSa() : TTextPageForm(kFrame, kPage) {
    PaintBoxHaupt.ParentFont = false;
    PaintBoxHaupt.Font = TFont{QStringLiteral("MS Sans Serif"), -11, clWindowText, fsNormal};
}
