#include "Timers.h"

#include <algorithm>

namespace vcl {

TTimer::TTimer() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    Enabled.OnChange([this] { Sync(); });
    Interval.OnChange([this] { Sync(); });
}

int TTimer::EffectiveInterval() const {
    return std::max<int>(Interval, kShortestInterval);
}

void TTimer::Tick() {
    if (OnTimer) OnTimer(this);
}

void TTimer::Sync() {
    if (Enabled && SystemTimers) {
        timer_.start(EffectiveInterval());
    } else {
        timer_.stop();
    }
}

}  // namespace vcl
