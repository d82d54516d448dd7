// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ultrasonic/GateDrawing.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "frame/Colours.h"
#include "platform/Language.h"

using namespace platform;

namespace {

// Ticks at least a pixel wide and black numbers on white.
constexpr TDrawStyle kScaleTicks{.pen = {.color = clBlack, .width = ScaledX(2, 1)},
                                 .brush = {.color = clWhite},
                                 .font = {.height = ScaledY(16), .color = clBlack}};

}  // namespace
QString Tenths(double value) {
    const bool english = Language() == TLanguage::English;
    return QLocale(english ? QLocale::English : QLocale::German).toString(value, 'f', 1);
}

QString GateText(const std::optional<TGateReading>& reading) {
    if (!reading) return QCoreApplication::translate("GateDrawing", "Blende: kein Echo");
    return QCoreApplication::translate("GateDrawing", "Tiefe %1 mm · Laufzeit %2 µs")
        .arg(Tenths(reading->depth), Tenths(reading->timeOfFlight));
}

QString SpecimenText(const TMaterial& material, const TTimeBase& timeBase) {
    return QCoreApplication::translate("GateDrawing",
                                       "%1, %2 mm dick, Schallgeschwindigkeit %3 m/s")
        .arg(Tr(material.name))
        .arg(timeBase.thickness)
        .arg(int(timeBase.velocity));
}

void DrawGateBar(TDesignPainter& scene, const TGate& gate, double y, double ends) {
    DrawOnBlack(scene, kGate, 3, [&] {
        scene.Line(gate.left, y, gate.right, y);
        if (ends <= 0) return;
        scene.Line(gate.left, y, gate.left, y + ends);
        scene.Line(gate.right, y, gate.right, y + ends);
    });
}

void DrawSoundPathScale(TDesignPainter& scene, const TTimeBase& timeBase, double tickTop) {
    TCanvas& canvas = scene.canvas;
    const double step = timeBase.thickness <= 25 ? 5 : 10;
    const double unitsPerPixel = (scene.sx(1000) - scene.sx(0)) / 1000.0;
    canvas.Use(kScaleTicks);
    for (double mm = 0; mm <= timeBase.thickness + 0.01; mm += step) {
        const double x = timeBase.EchoX(mm);
        scene.Line(x, tickTop, x, tickTop + 7);
        const QString label = QString::number(int(mm));
        scene.TextOut(x - canvas.TextWidth(label) / 2.0 / unitsPerPixel, tickTop + 8, label);
    }
    scene.TextOut(timeBase.EchoX(timeBase.thickness) + 16, tickTop + 8,
                  QCoreApplication::translate("GateDrawing", "mm"));
}

double GateKeyStep(QKeyCombination press) {
    constexpr double kStep = 4, kFineStep = 1;
    const double step = press.keyboardModifiers().testFlag(Qt::ShiftModifier) ? kFineStep : kStep;
    return press.key() == Qt::Key_Left ? -step : step;
}
