// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "xray/UnitRoentgen2.h"
#include "frame/Colours.h"

using namespace platform;

TFormRoentgen2* FormRoentgen2 = nullptr;

namespace {

constexpr TTextLine kLines[] = {
    {30, "Röntgenstrahlen sind elektromagnetische Schwingungen. Sie haben eine"},
    {70, "kürzere Wellenlänge und eine höhere Energie als das sichtbare Licht."},

    {120, "Sie entstehen, wenn Elektronen, die eine stromdurchflossene Kathode"},
    {160, "aus Wolfram verlassen, durch eine angelegte Hochspannung mit hoher"},
    {200, "Geschwindigkeit auf eine Anode geschleudert werden."},

    {250, "Diese Röntgenstrahlen werden für die Durchstrahlung von Materialien genutzt."},

    {300, "In fehlerhaften Werkstücken werden die durchdringenden Strahlen"},
    {340, "unterschiedlich stark geschwächt. Fehlstellen erkennt man deshalb auf"},
    {380, "einem Röntgenfilm an einer stärkeren Schwärzung."},
};

constexpr TTextPage kPage{20, TFontScale::FaktorY, kLines};

// The window's frame: caption, place and colour of PaintBoxHaupt.
constexpr TLessonFrame kFrame{.caption = "Allgemeines zur Röntgenprüfung",
                              .left = Pixels(20),
                              .top = Pixels(10),
                              .width = ByFaktorX(750),
                              .height = ByFaktorY(502),
                              .boxColor = kLightGreen};

}  // namespace

TFormRoentgen2::TFormRoentgen2() : TTextPageForm(kFrame, kPage) {}
