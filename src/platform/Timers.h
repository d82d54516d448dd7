// Timers that fire through the message loop, also inside a modal loop.
// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Property.h"

namespace platform {

// Interval is in milliseconds. The shortest interval is one display frame, 16 ms,
// the pace the lessons' animations are made for: Qt would fire a 1 ms timer
// about 870 times a second and run the X-ray animation an order of magnitude faster
// than intended, so a smaller Interval is raised to 16 ms.
//
// Running timers of the same interval share one clock: each fires once per period,
// in the order it was switched on, and the program wakes once for all of them
// rather than once for each.
class TTimer : public TObject {
  public:
    static constexpr int kShortestInterval = 16;

    TTimer();
    ~TTimer() override;
    TProperty<bool> Enabled{false};
    TProperty<int> Interval{1000};
    // Slow motion: the period is this many times the interval. Only the timer's pace
    // changes; its ticks and their order stay the same.
    TProperty<int> Slowdown{1};
    // A paused timer stays switched on and keeps its place among the running timers,
    // but its clock does not fire it; Tick still does.
    TProperty<bool> Paused{false};
    TNotifyEvent OnTimer;

    int EffectiveInterval() const;
    // Timers switched on earlier have a smaller number; timers on one clock fire in
    // this order. Switching a timer on again gives it a new number.
    std::uint64_t SwitchedOnOrder() const { return switchedOn_; }
    // Off only in tests that fire every tick themselves, so that a run does not depend
    // on how fast the machine is.
    static inline bool SystemTimers = true;
    // Fires the timer once, as a tick of the message loop would.
    void Tick();
    // With SystemTimers off: lets the clocks run for `ms` milliseconds of simulated
    // time, firing their timers as the message loop would.
    static void AdvanceClocks(int ms);

  private:
    void Sync();
    int clockInterval_ = 0;  // the clock this timer runs on, 0 when it runs on none
    std::uint64_t switchedOn_ = 0;
};

}  // namespace platform
