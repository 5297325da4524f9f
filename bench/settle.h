// Lets the terminal machine run its frames for a while without input, so
// that what was drawn goes out and a quiet spell follows.
#pragma once

#include <chrono>

#include "platform/machine.h"

namespace bench {

inline void Settle(portalix::Machine& m, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        std::chrono::duration<double> left = end - std::chrono::steady_clock::now();
        if (left.count() <= 0) return;
        m.idle(left.count());
    }
}

}  // namespace bench
