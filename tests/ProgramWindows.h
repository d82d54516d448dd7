// The program's windows by name, with the timers each one owns: for tools and tests
// that drive any window.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "app/UnitInfo.h"
#include "app/UnitStart.h"
#include "introduction/UnitVelm.h"
#include "magnetic/UnitMagnet1.h"
#include "magnetic/UnitMagnet2.h"
#include "penetrant/UnitFarbe1.h"
#include "penetrant/UnitFarbe2.h"
#include "ultrasonic/UnitUS1.h"
#include "ultrasonic/UnitUS2.h"
#include "ultrasonic/UnitUS3.h"
#include "ultrasonic/UnitUSa.h"
#include "xray/UnitRoentgen1.h"
#include "xray/UnitRoentgen2.h"
#include "xray/UnitRoentgenA.h"

namespace testing_support {

struct ProgramWindow {
    std::string name;
    vcl::TForm* form;
    std::vector<vcl::TTimer*> timers;
};

// Valid while the program's windows exist (after CreateForms).
inline std::vector<ProgramWindow> ProgramWindows() {
    return {
        {"FormHaupt", FormHaupt, {}},
        {"FormVelm", FormVelm, {}},
        {"FormUS1", FormUS1, {&FormUS1->TimerImpuls}},
        {"FormUS2", FormUS2, {&FormUS2->TimerImpuls}},
        {"FormUSa", FormUSa, {}},
        {"FormRoentgenA", FormRoentgenA, {}},
        {"FormRoentgen1",
         FormRoentgen1,
         {&FormRoentgen1->TimerKathode1, &FormRoentgen1->TimerRoentgen1,
          &FormRoentgen1->TimerKathode2, &FormRoentgen1->TimerRoentgen2}},
        {"FormRoentgen2", FormRoentgen2, {}},
        {"FormFarbe1", FormFarbe1, {}},
        {"FormFarbe2", FormFarbe2, {}},
        {"FormMagnet1", FormMagnet1, {}},
        {"FormMagnet2", FormMagnet2, {}},
        {"FormInfo", FormInfo, {}},
        {"FormUS3", FormUS3, {}},
    };
}

}  // namespace testing_support
