// Time controls for a lesson window with an animation, for showing it to a class:
// Space pauses and resumes a run, Right advances a paused run by one tick, Minus and
// Plus slow the run down to 1/2 and 1/4 of its pace and back. The second panel of the
// status bar shows the state, or a hint of the keys while the run has its own pace.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <initializer_list>
#include <vector>

#include "frame/Help.h"
#include "frame/KeyTable.h"
#include "platform/Timers.h"

class TLessonForm;

class TTimeControls {
    Q_DECLARE_TR_FUNCTIONS(TTimeControls)

  public:
    // The window's timers, all of them: also those that only a tick switches on.
    TTimeControls(TLessonForm& form, std::initializer_list<platform::TTimer*> timers);
    TTimeControls(const TTimeControls&) = delete;
    TTimeControls& operator=(const TTimeControls&) = delete;

    // Space, Right, Minus and Plus (also those of the keypad, and "=" for the "+" of
    // keyboards that need Shift for it); true when the key was one of them.
    bool KeyDown(int key, platform::TShiftState shift);

    // Space: a run pauses (while no timer runs there is nothing to pause), a paused
    // run goes on.
    void TogglePause();
    // One tick of a paused run: every running timer fires once, in the order in which
    // the timers were switched on. For timers of one interval, the window's case, that
    // is the order their clock fires them in; a timer that a step switches on fires in
    // the next step, as it would first fire at the clock's next stroke. A step that
    // ends the run ends the pause.
    void Step();
    // Right: one step of a paused run, told to the screen reader.
    void StepAndTell();
    void Slower();
    void Faster();
    // The run goes on at its pace: menu commands that start or stop a run call this.
    void EndPause();
    // Closing the window: no pause, the normal pace.
    void Reset();

    bool Paused() const { return paused_; }
    // The window's timers, in the order they were given.
    const std::vector<platform::TTimer*>& Timers() const { return timers_; }
    int Slowdown() const { return slowdown_; }
    // What the status bar's second panel shows.
    QString StateText() const;
    // The keys KeyDown takes, for the help.
    static std::vector<THelpKey> HelpKeys();

  private:
    static const TKeyRow<TTimeControls> kKeys[];
    // Minus slower, Plus (or "=") faster.
    void ChangePace(QKeyCombination press);
    QString KeyHint() const;
    bool Running() const;
    void Apply();
    QString SpokenState(bool wasPaused) const;
    TLessonForm& form_;
    std::vector<platform::TTimer*> timers_;
    bool paused_ = false;
    int slowdown_ = 1;  // 1, 2 or 4
};
