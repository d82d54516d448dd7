#include "platform/Timers.h"

#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace vcl {

namespace {

// One Qt timer for all running timers of one interval.
class Clock {
  public:
    explicit Clock(int interval) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(interval);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
    }
    void Join(TTimer* timer) {
        members_.push_back(timer);
        if (!timer_.isActive()) timer_.start();
    }
    void Leave(TTimer* timer) {
        members_.erase(std::remove(members_.begin(), members_.end(), timer), members_.end());
        if (members_.empty()) timer_.stop();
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

    QTimer timer_;
    std::vector<TTimer*> members_;
};

// Never destroyed, so that a timer destroyed late in the process (a form that
// outlives the message loop) still finds the clock it runs on.
std::map<int, std::unique_ptr<Clock>>& Clocks() {
    static auto& clocks = *new std::map<int, std::unique_ptr<Clock>>();
    return clocks;
}

}  // namespace

TTimer::TTimer() {
    Enabled.OnChange([this] { Sync(); });
    Interval.OnChange([this] { Sync(); });
}

TTimer::~TTimer() {
    if (clockInterval_) Clocks()[clockInterval_]->Leave(this);
}

int TTimer::EffectiveInterval() const {
    return std::max<int>(Interval, kShortestInterval);
}

void TTimer::Tick() {
    if (OnTimer) OnTimer(this);
}

void TTimer::Sync() {
    if (clockInterval_) {
        Clocks()[clockInterval_]->Leave(this);
        clockInterval_ = 0;
    }
    if (!Enabled || !SystemTimers) return;
    clockInterval_ = EffectiveInterval();
    auto& clock = Clocks()[clockInterval_];
    if (!clock) clock = std::make_unique<Clock>(clockInterval_);
    clock->Join(this);
}

}  // namespace vcl
