// The canvas's drawing calls one by one.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "platform/Canvas.h"

namespace {

using namespace platform;

class ImageSurface : public TSurface {
  public:
    ImageSurface(int w, int h) {
        Image = QImage(w, h, QImage::Format_RGB32);
        Image.fill(Qt::white);
    }
    void Damaged(const QRect&) override {}
};

struct Bench {
    ImageSurface surface{1024, 768};
    TCanvas Canvas;
    Bench() { Canvas.Bind(&surface, QPoint(20, 10), QRect(20, 10, 960, 643)); }
};

void TextOutCall(benchmark::State& state) {
    Bench b;
    b.Canvas.Font.Height = 31;
    b.Canvas.Brush.Color = clSilver;
    for (auto _ : state) b.Canvas.TextOut(590, 499, QStringLiteral(" werden angezeigt "));
}
BENCHMARK(TextOutCall);

void NotXorDot(benchmark::State& state) {
    Bench b;
    b.Canvas.Pen.Mode = pmNotXor;
    b.Canvas.Brush.Color = clBlack;
    for (auto _ : state) b.Canvas.Ellipse(100, 100, 112, 112);
}
BENCHMARK(NotXorDot);

void WideLine(benchmark::State& state) {
    Bench b;
    b.Canvas.Pen.Width = 3;
    for (auto _ : state) {
        b.Canvas.MoveTo(550, 300);
        b.Canvas.LineTo(820, 300);
    }
}
BENCHMARK(WideLine);

void BandLine(benchmark::State& state) {
    Bench b;
    b.Canvas.Pen.Width = 5;
    b.Canvas.Brush.Style = bsClear;
    for (auto _ : state) {
        b.Canvas.MoveTo(-20, 100);
        b.Canvas.LineTo(1024, 100);
    }
}
BENCHMARK(BandLine);

}  // namespace
