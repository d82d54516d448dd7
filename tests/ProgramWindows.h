// The program's windows by name, with the timers each one owns: for tools and tests
// that drive any window.
#pragma once

#include <string>
#include <vector>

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

namespace testing_support {

struct ProgramWindow {
    std::string name;
    TForm* form;
    std::vector<TTimer*> timers;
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
