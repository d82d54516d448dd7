// Every state a user can bring each window into, by name: for renders of every window
// that are compared before and after a change, and for tests that look at every state.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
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
    // What leads to the state without being part of its picture: the last step of
    // play draws the whole window anew (as the plate scan's exercise does).
    std::function<void(const ProgramWindow&)> before = {};
};

// The window a state belongs to, among the program's windows; none for an unknown name.
inline const ProgramWindow* WindowOf(const WindowState& state,
                                     const std::vector<ProgramWindow>& windows) {
    const auto entry = std::find_if(windows.begin(), windows.end(),
                                    [&](const auto& w) { return w.name == state.window; });
    return entry == windows.end() ? nullptr : &*entry;
}

inline void Play(const WindowState& state, const ProgramWindow& window) {
    if (state.before) state.before(window);
    state.play(window);
}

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
    const auto& flaws = LessonPlate().flaws;
    for (std::size_t i = 0; i < flaws.size(); ++i) {
        const TDesignRect& box = flaws[i].box;
        states.push_back({"FormUS3", "defect-" + std::to_string(i + 1),
                          scan(int(box.left + box.right) / 2, int(box.top + box.bottom) / 2)});
    }
    states.push_back({"FormUS3", "sound", scan(250, 350)});
    states.push_back({"FormUS3", "sweep", [](const ProgramWindow& w) {
                          FormUS3->Start1.Click();
                          // The probe over the whole plate, defects included.
                          for (int y = 0; y < w.form->ClientHeight(); y += 7) {
                              for (int x = 0; x < w.form->ClientWidth(); x += 23)
                                  w.form->MouseMove(x, y);
                          }
                      }});
    states.push_back({"FormUS3", "stopped", [scan](const ProgramWindow& w) {
                          const TDesignRect& first = LessonPlate().flaws[0].box;
                          scan(int(first.left + first.right) / 2,
                               int(first.top + first.bottom) / 2)(w);
                          FormUS3->Beenden1.Click();
                      }});

    // The exercise: a new plate; half of it scanned, the gate on the first flaw's echo,
    // the probe on that flaw and a mark there; the solution.
    const auto newPlate = [](const ProgramWindow&) { FormUS3->StartExercise(4711); };
    const auto scanHalf = [](const ProgramWindow& w) {
        TFormUS3& form = *FormUS3;
        const auto at = [&](double x, double y) {
            return QPoint(form.PaintBoxHaupt.Left + form.sx(x),
                          form.PaintBoxHaupt.Top + form.sy(y));
        };
        for (double y = 55; y < 225; y += 5) {
            for (double x = 32; x < 400; x += 4) w.form->MouseMove(at(x, y).x(), at(x, y).y());
        }
        const TFlaw& flaw = form.Plate().flaws[0];
        form.MoveGateTo(flaw.echoPeak);
        const QPoint p =
            at((flaw.box.left + flaw.box.right) / 2, (flaw.box.top + flaw.box.bottom) / 2);
        w.form->MouseMove(p.x(), p.y());
        w.form->MouseDown(platform::mbLeft, p.x(), p.y());
        w.form->MouseUp(platform::mbLeft, p.x(), p.y());
    };
    states.push_back({"FormUS3", "exercise-new", newPlate, [](const ProgramWindow&) {}});
    states.push_back({"FormUS3", "exercise-scanning", scanHalf, newPlate});
    states.push_back({"FormUS3", "exercise-solved",
                      [](const ProgramWindow&) { FormUS3->KeyDown(Qt::Key_L); },
                      [=](const ProgramWindow& w) {
                          newPlate(w);
                          scanHalf(w);
                      }});
    return states;
}

}  // namespace testing_support
