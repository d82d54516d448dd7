// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "xray/UnitRoentgen2.h"
#include "frame/Colours.h"

using namespace platform;

TFormRoentgen2* FormRoentgen2 = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {30, VELM_TEXT("TFormRoentgen2",
                   "Röntgenstrahlen sind elektromagnetische Schwingungen. Sie haben eine")},
    {70, VELM_TEXT("TFormRoentgen2",
                   "kürzere Wellenlänge und eine höhere Energie als das sichtbare Licht.")},

    {120, VELM_TEXT("TFormRoentgen2",
                    "Sie entstehen, wenn Elektronen, die eine stromdurchflossene Kathode")},
    {160, VELM_TEXT("TFormRoentgen2",
                    "aus Wolfram verlassen, durch eine angelegte Hochspannung mit hoher")},
    {200, VELM_TEXT("TFormRoentgen2", "Geschwindigkeit auf eine Anode geschleudert werden.")},

    {250,
     VELM_TEXT("TFormRoentgen2",
               "Diese Röntgenstrahlen werden für die Durchstrahlung von Materialien genutzt.")},

    {300, VELM_TEXT("TFormRoentgen2",
                    "In fehlerhaften Werkstücken werden die durchdringenden Strahlen")},
    {340, VELM_TEXT("TFormRoentgen2",
                    "unterschiedlich stark geschwächt. Fehlstellen erkennt man deshalb auf")},
    {380, VELM_TEXT("TFormRoentgen2", "einem Röntgenfilm an einer stärkeren Schwärzung.")},
};

constexpr TTextPage kPage{20, TFontScale::ScaledY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{
    .caption = VELM_TEXT("TFormRoentgen2", "Allgemeines zur Röntgenprüfung"),
    .left = Pixels(20),
    .top = Pixels(10),
    .width = ScaledX(750),
    .height = ScaledY(502),
    .boxColor = kLightGreen,
    .about = VELM_TEXT("TFormRoentgen2",
                       "Eine Textseite: was Röntgenstrahlen sind, wie eine Röhre sie "
                       "erzeugt und warum ein Fehler den Film stärker schwärzt.")};

}  // namespace

TFormRoentgen2::TFormRoentgen2() : TTextPageForm(kFrame, kPage) {}
