// Every state a user can bring each window into, by name: for renders of every window
// that are compared before and after a change, and for tests that look at every state.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ProgramWindows.h"
#include "ultrasonic/UnitUS3.h"
#include "xray/UnitRoentgen1.h"

namespace testing_support {

// One state: played on a window just opened (and painted) in a fresh program.
struct WindowState {
    std::string window;
    std::string name;
    std::function<void(const ProgramWindow&)> play;
};

inline void Tick(const ProgramWindow& window, int ticks) {
    for (int t = 0; t < ticks; ++t) {
        for (platform::TTimer* timer : window.timers) {
            if (timer->Enabled) timer->Tick();
        }
    }
}

inline std::vector<WindowState> WindowStates() {
    std::vector<WindowState> states;
    const auto opened = [](const ProgramWindow&) {};
    // Every window of the program, opened: a new window is in the list as soon as it is
    // in the program's table.
    states.push_back({"FormHaupt", "opened", opened});
    for (const TLessonWindow& w : LessonWindows()) states.push_back({w.form, "opened", opened});

    for (const char* name : {"FormUS1", "FormUS2"}) {
        const auto pulse = [](int ticks) {
            return [ticks](const ProgramWindow& w) {
                w.form->Menu->Items[2]->Click();  // "&Impuls"
                Tick(w, ticks);
            };
        };
        for (int ticks : {1, 40, 80, 120, 160, 198, 260, 400})
            states.push_back({name, "pulse-" + std::to_string(ticks), pulse(ticks)});
        states.push_back({name, "paused-slow", [](const ProgramWindow& w) {
                              w.form->Menu->Items[2]->Click();
                              w.form->KeyDown(Qt::Key_Minus);
                              w.form->KeyDown(Qt::Key_Minus);
                              Tick(w, 100);
                              w.form->KeyDown(Qt::Key_Space);
                          }});
    }

    const auto xray = [](int ticks, bool stop) {
        return [ticks, stop](const ProgramWindow& w) {
            FormRoentgen1->Start1.Click();
            Tick(w, ticks);
            if (stop) FormRoentgen1->Stopp1.Click();
        };
    };
    for (int ticks : {1, 10, 19, 30, 45, 60, 90, 120})
        states.push_back({"FormRoentgen1", "run-" + std::to_string(ticks), xray(ticks, false)});
    states.push_back({"FormRoentgen1", "stopped", xray(60, true)});
    states.push_back({"FormRoentgen1", "paused", [](const ProgramWindow& w) {
                          FormRoentgen1->Start1.Click();
                          Tick(w, 25);
                          w.form->KeyDown(Qt::Key_Space);
                      }});

    // The procedures: every stage, and back to the first.
    const auto steps = [](int count, bool redraw) {
        return [count, redraw](const ProgramWindow& w) {
            auto* form = static_cast<TStepForm*>(w.form);
            for (int i = 0; i < count; ++i) form->StepItems()[std::size_t(i)]->Click();
            if (redraw) form->NeuZeichnen1.Click();
        };
    };
    for (const char* name : {"FormFarbe2", "FormMagnet2"}) {
        const int count = std::string(name) == "FormFarbe2" ? 3 : 2;
        for (int i = 1; i <= count; ++i)
            states.push_back({name, "stage-" + std::to_string(i + 1), steps(i, false)});
        states.push_back({name, "redrawn", steps(count, true)});
    }

    // The plate scan: the probe over every defect's box, beside them, and stopped.
    const auto scan = [](int x, int y) {
        return [x, y](const ProgramWindow& w) {
            FormUS3->Start1.Click();
            w.form->MouseMove(FormUS3->PaintBoxHaupt.Left + FormUS3->sx(x),
                              FormUS3->PaintBoxHaupt.Top + FormUS3->sy(y));
        };
    };
    const struct {
        const char* name;
        int x, y;
    } probes[] = {{"defect-1", 130, 127}, {"defect-2", 330, 127}, {"defect-3", 110, 207},
                  {"defect-4", 210, 207}, {"defect-5", 320, 207}, {"defect-6", 160, 307},
                  {"defect-7", 280, 307}, {"sound", 250, 350}};
    for (const auto& p : probes) states.push_back({"FormUS3", p.name, scan(p.x, p.y)});
    states.push_back({"FormUS3", "sweep", [](const ProgramWindow& w) {
                          FormUS3->Start1.Click();
                          // The probe over the whole plate, defects included.
                          for (int y = 0; y < w.form->ClientHeight(); y += 7) {
                              for (int x = 0; x < w.form->ClientWidth(); x += 23)
                                  w.form->MouseMove(x, y);
                          }
                      }});
    states.push_back({"FormUS3", "stopped", [scan](const ProgramWindow& w) {
                          scan(130, 127)(w);
                          FormUS3->Beenden1.Click();
                      }});
    return states;
}

}  // namespace testing_support
