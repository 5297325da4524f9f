// The time of day the program reads: the local time when the machine
// started, carried on by a monotonic clock.  A step of the wall clock (a
// time sync, a change to summer time) then neither ends nor stretches a
// wait, and the reading still says what time it is.  Pure: the time is given.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

class DayClock {
  public:
    // At the monotonic moment `startNs` the local time of day was
    // `startSeconds` seconds after midnight.
    DayClock(double startSeconds, int64_t startNs)
        : startSeconds_(startSeconds), startNs_(startNs) {}

    TimeOfDay at(int64_t nowNs) const {
        constexpr int64_t kHundredthsPerDay = 86400 * 100;
        const int64_t dayNs = static_cast<int64_t>(startSeconds_ * 1e9) + (nowNs - startNs_);
        int64_t h = dayNs / 10000000 % kHundredthsPerDay;
        if (h < 0) h += kHundredthsPerDay;
        TimeOfDay t;
        t.hundredths = static_cast<int>(h % 100);
        t.second = static_cast<int>(h / 100 % 60);
        t.minute = static_cast<int>(h / 6000 % 60);
        t.hour = static_cast<int>(h / 360000);
        return t;
    }

  private:
    double startSeconds_;
    int64_t startNs_;
};

}  // namespace portalix
