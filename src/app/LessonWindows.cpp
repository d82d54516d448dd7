// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LessonWindows.h"

#include <algorithm>
#include <array>

#include "app/UnitInfo.h"
#include "introduction/UnitVelm.h"
#include "magnetic/UnitMagnet1.h"
#include "magnetic/UnitMagnet2.h"
#include "penetrant/UnitFarbe1.h"
#include "penetrant/UnitFarbe2.h"
#include "platform/Application.h"
#include "ultrasonic/UnitUS1.h"
#include "ultrasonic/UnitUS2.h"
#include "ultrasonic/UnitUS3.h"
#include "ultrasonic/UnitUSa.h"
#include "xray/UnitRoentgen1.h"
#include "xray/UnitRoentgen2.h"
#include "xray/UnitRoentgenA.h"

using platform::Application;
using platform::TForm;
using H = TFormHaupt;

namespace {

// One row: the window's variable, its place in the order of creation, its --lektion name
// and --help text, and where the main menu has it.
#define VELM_WINDOW(Form, created) \
#Form, created, [] { Application.CreateForm(Form); }, []() -> TForm* { return Form; }

// clang-format off
constexpr std::array kWindows = std::to_array<TLessonWindow>({
    {VELM_WINDOW(FormVelm, 2), "einleitung", VELM_TEXT("LessonWindows", "Einleitung"),
     nullptr, &H::bersicht1},
    {VELM_WINDOW(FormRoentgen2, 8), "roentgen-allgemein", VELM_TEXT("LessonWindows", "Röntgenprüfung: Allgemeines"),
     &H::Rntgenprfung1, &H::Allgemeines1},
    {VELM_WINDOW(FormRoentgenA, 6), "wellenlaengen", VELM_TEXT("LessonWindows", "Röntgenprüfung: Wellenlängenbereiche"),
     &H::Rntgenprfung1, &H::Wellenlngenbereiche1},
    {VELM_WINDOW(FormRoentgen1, 7), "roentgenroehre", VELM_TEXT("LessonWindows", "Röntgenprüfung: Röntgenröhre"),
     &H::Rntgenprfung1, &H::Rntgenrhre1},
    {VELM_WINDOW(FormUSa, 5), "ultraschall-allgemein", VELM_TEXT("LessonWindows", "Ultraschallprüfung: Allgemeines"),
     &H::Ultraschallprfung1, &H::Allgemeines2},
    {VELM_WINDOW(FormUS1, 3), "impuls-echo-1", VELM_TEXT("LessonWindows", "Ultraschallprüfung: Fehlerfreier Prüfkörper"),
     &H::Ultraschallprfung1, &H::FehlerfreiePrfung1},
    {VELM_WINDOW(FormUS2, 4), "impuls-echo-2", VELM_TEXT("LessonWindows", "Ultraschallprüfung: Fehlerbehafteter Prüfkörper"),
     &H::Ultraschallprfung1, &H::FehlerbehaftetePrfung1},
    {VELM_WINDOW(FormUS3, 14), "pruefplatte", VELM_TEXT("LessonWindows", "Ultraschallprüfung: Abfahren einer Prüfplatte"),
     &H::Ultraschallprfung1, &H::AbfahreneinerPrfplatte1},
    {VELM_WINDOW(FormFarbe1, 9), "farbeindring-allgemein", VELM_TEXT("LessonWindows", "Farbeindringverfahren: Allgemeines"),
     &H::Farbeindringverfahren1, &H::Allgemeines3},
    {VELM_WINDOW(FormFarbe2, 10), "farbeindring-durchfuehrung", VELM_TEXT("LessonWindows", "Farbeindringverfahren: Durchführung"),
     &H::Farbeindringverfahren1, &H::DurchfhrungdesFarbeindringvefahrens1},
    {VELM_WINDOW(FormMagnet1, 11), "magnetpulver-allgemein", VELM_TEXT("LessonWindows", "Magnetpulverprüfung: Allgemeines"),
     &H::Magnetpulverprfung1, &H::Allgemeines4},
    // The item is named after the dye penetrant procedure, but it opens the magnetic
    // particle procedure: its caption and this row are what count.
    {VELM_WINDOW(FormMagnet2, 12), "magnetpulver-durchfuehrung", VELM_TEXT("LessonWindows", "Magnetpulverprüfung: Durchführung"),
     &H::Magnetpulverprfung1, &H::DurchfhrungdesFarbeindringvefahrens2},
    {VELM_WINDOW(FormInfo, 13), "information", VELM_TEXT("LessonWindows", "Information"),
     nullptr, &H::Information1},
});
// clang-format on

#undef VELM_WINDOW

// The places in the order of creation run from 2 (after the main window) to the last row,
// each taken once: a new row takes the next free place.
constexpr bool EveryPlaceOfCreationTakenOnce() {
    for (int place = 2; place <= int(kWindows.size()) + 1; ++place) {
        if (std::count_if(kWindows.begin(), kWindows.end(),
                          [place](const TLessonWindow& w) { return w.created == place; }) != 1)
            return false;
    }
    return true;
}
static_assert(EveryPlaceOfCreationTakenOnce(),
              "each window needs a place of its own in the order of creation, from 2 up");

}  // namespace

std::span<const TLessonWindow> LessonWindows() {
    return kWindows;
}

const TLessonWindow* LessonNamed(const QString& name) {
    const auto found = std::find_if(kWindows.begin(), kWindows.end(), [&](const auto& w) {
        return name == QString::fromUtf8(w.lesson);
    });
    return found == kWindows.end() ? nullptr : &*found;
}
