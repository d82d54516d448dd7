// One repaint of a text page's paint box: the framed field and its lines of text.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "TestSupport.h"
#include "introduction/UnitVelm.h"
#include "magnetic/UnitMagnet1.h"
#include "penetrant/UnitFarbe1.h"
#include "ultrasonic/UnitUSa.h"
#include "xray/UnitRoentgen2.h"

using namespace vcl;

namespace {

using testing_support::ProgramAt;

void TextPagePaint(benchmark::State& state) {
    ProgramAt program(1024, 768);
    TTextPageForm* pages[] = {FormVelm, FormUSa, FormRoentgen2, FormFarbe1, FormMagnet1};
    TTextPageForm* form = pages[state.range(0)];
    state.SetLabel(form->Caption.left(40).toStdString());
    testing_support::Open(*form);
    for (auto _ : state) form->PaintBoxHaupt.Refresh();
    form->Close();
}
BENCHMARK(TextPagePaint)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
