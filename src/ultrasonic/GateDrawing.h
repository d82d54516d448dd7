// What the ultrasonic screens share once they measure: the gate's bar, the scale of
// sound path in millimetres under the screen, the gate's reading as a line of text, and
// the gate's keys.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <algorithm>
#include <optional>

#include "frame/DesignPainter.h"
#include "frame/Help.h"
#include "frame/KeyTable.h"
#include "platform/Controls.h"
#include "ultrasonic/PlateModel.h"

// A length in millimetres or a time in microseconds to a tenth, as the program's
// language writes it: "23,5", "23.5".
QString Tenths(double value);

// "Tiefe 23,5 mm · Laufzeit 7,9 µs", or that the gate holds no echo.
QString GateText(const std::optional<TGateReading>& reading);

// "Stahl, 40 mm dick, Schallgeschwindigkeit 5920 m/s"
QString SpecimenText(const TMaterial& material, const TTimeBase& timeBase);

// Draws a shape's outline twice: a black line of the given width and one design unit
// more on each side, then a line of its colour on it, so that one of the two stands out
// on every ground. The plate scan's marks and frames and the gate are drawn so.
template <typename Draw>
void DrawOnBlack(TDesignPainter& scene, platform::TColor colour, double width, Draw draw) {
    using platform::ScaledX;
    const platform::TDrawStyle edge{
        .pen = {.color = platform::clBlack, .width = ScaledX(width + 2, 4)},
        .brush = {.style = platform::bsClear}};
    const platform::TDrawStyle line{.pen = {.color = colour, .width = ScaledX(width, 2)},
                                    .brush = {.style = platform::bsClear}};
    scene.canvas.Use(edge);
    draw();
    scene.canvas.Use(line);
    draw();
}

// The gate: a yellow bar at y over the stretch of the time base it measures, its ends
// turned down by `ends` design units, on a black edge so that it shows on the grey face
// and over the trace.
void DrawGateBar(TDesignPainter& scene, const TGate& gate, double y, double ends);

// Ticks from tickTop down 7 design units every 10 mm (every 5 mm up to 25 mm), from the
// initial pulse to the back wall, each numbered below; "mm" after the last number.
void DrawSoundPathScale(TDesignPainter& scene, const TTimeBase& timeBase, double tickTop);

// Ctrl with the left or right arrow moves the gate 4 design units, with Shift as well
// one: the keys as the help names them, what they do, and the presses.
inline constexpr platform::TText kGateKeysName =
    VELM_TEXT("GateDrawing", "Strg+Pfeil links, rechts");
inline constexpr platform::TText kGateKeysWhat =
    VELM_TEXT("GateDrawing",
              "verschieben die Blende auf dem Schirm, mit Umschalt fein; ebenso Klicken oder "
              "Ziehen auf dem Schirm");
inline constexpr TKeyPresses kGatePresses = {
    Qt::ControlModifier | Qt::Key_Left, Qt::ControlModifier | Qt::Key_Right,
    Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Left,
    Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Right};
// How far one of those presses moves the gate, in design units.
double GateKeyStep(QKeyCombination press);
