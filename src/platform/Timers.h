// Timers that fire through the message loop, also inside a modal loop.
#pragma once

#include "platform/Controls.h"
#include "platform/Property.h"

namespace vcl {

// Interval is in milliseconds. The shortest interval is one display frame, 16 ms,
// close to the 15.6 ms tick of classic desktop timers: Qt would fire a 1 ms timer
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
    TNotifyEvent OnTimer;

    int EffectiveInterval() const;
    // Off only in tests that fire every tick themselves, so that a run does not depend
    // on how fast the machine is.
    static inline bool SystemTimers = true;
    // Fires the timer once, as a tick of the message loop would.
    void Tick();

  private:
    void Sync();
    int clockInterval_ = 0;  // the clock this timer runs on, 0 when it runs on none
};

}  // namespace vcl
