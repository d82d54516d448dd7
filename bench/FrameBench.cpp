// The paint cycle of the main window and of every lesson window.
#include <benchmark/benchmark.h>

#include "TestSupport.h"
#include "UnitFarbe1.h"
#include "UnitFarbe2.h"
#include "UnitInfo.h"
#include "UnitMagnet1.h"
#include "UnitMagnet2.h"
#include "UnitRoentgen1.h"
#include "UnitRoentgen2.h"
#include "UnitRoentgenA.h"
#include "UnitStart.h"
#include "UnitUS1.h"
#include "UnitUS2.h"
#include "UnitUS3.h"
#include "UnitUSa.h"
#include "UnitVelm.h"

namespace {

using testing_support::ProgramAt;

void MainWindowPaint(benchmark::State& state) {
    ProgramAt program(int(state.range(0)), int(state.range(1)));
    FormHaupt->Show();
    for (auto _ : state) FormHaupt->Refresh();
    FormHaupt->Close();
}
BENCHMARK(MainWindowPaint)->Args({1920, 1080})->Args({1024, 768})->Unit(benchmark::kMillisecond);

// Index into the program's windows, in the order they are created.
TForm* LessonWindow(int index) {
    TForm* forms[] = {FormVelm,      FormUS1,       FormUS2,    FormUSa,    FormRoentgenA,
                      FormRoentgen1, FormRoentgen2, FormFarbe1, FormFarbe2, FormMagnet1,
                      FormMagnet2,   FormInfo,      FormUS3};
    return forms[index];
}

void LessonWindowPaint(benchmark::State& state) {
    ProgramAt program(1024, 768);
    TForm* form = LessonWindow(int(state.range(0)));
    state.SetLabel(form->Caption.left(40).toStdString());
    testing_support::Open(*form);
    for (auto _ : state) form->Refresh();
    form->Close();
}
BENCHMARK(LessonWindowPaint)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

}  // namespace
