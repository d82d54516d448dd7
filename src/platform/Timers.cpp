// SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Timers.h"

#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Simulated time of the clocks while the tests fire them (SystemTimers off).
long long simulatedNow = 0;
std::uint64_t switchedOnCount = 0;

// One Qt timer for all running timers of one interval.
class Clock {
  public:
    explicit Clock(int interval) : interval_(interval) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(interval);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
    }
    // Members stay in the order they were switched on, also when one leaves for a
    // while (a pause, another pace) and comes back.
    void Join(TTimer* timer) {
        if (members_.empty()) due_ = simulatedNow + interval_;
        const auto later = std::upper_bound(members_.begin(), members_.end(), timer,
                                            [](const TTimer* a, const TTimer* b) {
                                                return a->SwitchedOnOrder() < b->SwitchedOnOrder();
                                            });
        members_.insert(later, timer);
        if (!timer_.isActive() && TTimer::SystemTimers) timer_.start();
    }
    void Leave(TTimer* timer) {
        members_.erase(std::remove(members_.begin(), members_.end(), timer), members_.end());
        if (members_.empty()) timer_.stop();
    }
    bool Idle() const { return members_.empty(); }
    long long Due() const { return due_; }
    int Interval() const { return interval_; }
    void StrikeSimulated() {
        due_ += interval_;
        Fire();
    }

  private:
    // A tick may switch timers on or off, also its own: each timer that runs when the
    // clock strikes and is still running when its turn comes fires once.
    void Fire() {
        const std::vector<TTimer*> due = members_;
        for (TTimer* timer : due) {
            if (std::find(members_.begin(), members_.end(), timer) != members_.end()) {
                timer->Tick();
            }
        }
    }

    int interval_;
    long long due_ = 0;
    QTimer timer_;
    std::vector<TTimer*> members_;
};

// Never destroyed, so that a timer destroyed late in the process (a form that
// outlives the message loop) still finds the clock it runs on.
std::map<int, std::unique_ptr<Clock>>& Clocks() {
    static auto& clocks = *new std::map<int, std::unique_ptr<Clock>>();
    return clocks;
}

// The clock that strikes next within `end`; of two at once the faster one.
Clock* NextSimulatedStrike(long long end) {
    Clock* next = nullptr;
    for (auto& [interval, clock] : Clocks()) {
        if (clock->Idle() || clock->Due() > end) continue;
        if (!next || clock->Due() < next->Due()) next = clock.get();
    }
    return next;
}

}  // namespace

TTimer::TTimer() {
    Enabled.OnChange([this] {
        if (Enabled) switchedOn_ = ++switchedOnCount;
        Sync();
    });
    Interval.OnChange([this] { Sync(); });
    Slowdown.OnChange([this] { Sync(); });
    Paused.OnChange([this] { Sync(); });
}

TTimer::~TTimer() {
    if (clockInterval_) Clocks()[clockInterval_]->Leave(this);
}

int TTimer::EffectiveInterval() const {
    return std::max<int>(Interval, kShortestInterval) * std::max<int>(Slowdown, 1);
}

void TTimer::Tick() {
    if (OnTimer) OnTimer(this);
}

void TTimer::AdvanceClocks(int ms) {
    const long long end = simulatedNow + ms;
    while (Clock* clock = NextSimulatedStrike(end)) {
        simulatedNow = clock->Due();
        clock->StrikeSimulated();
    }
    simulatedNow = end;
}

void TTimer::Sync() {
    if (clockInterval_) {
        Clocks()[clockInterval_]->Leave(this);
        clockInterval_ = 0;
    }
    if (!Enabled || Paused) return;
    clockInterval_ = EffectiveInterval();
    auto& clock = Clocks()[clockInterval_];
    if (!clock) clock = std::make_unique<Clock>(clockInterval_);
    clock->Join(this);
}

}  // namespace platform
