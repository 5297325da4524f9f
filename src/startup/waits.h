// Timed waits on the time-of-day clock that a key can cut short, and the
// key result codes the main flow branches on.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

namespace keys {
inline constexpr int16_t kTimeout = 0;
inline constexpr int16_t kEsc = -27;
inline constexpr int16_t kEnter = -13;
inline constexpr int16_t kCtrlL = -12;
inline constexpr int16_t kOther = -1;
}  // namespace keys

float SecondsSinceMidnight(Machine& m);
void WaitOrKey(Machine& m, float& seconds, int16_t& key);
void Pause(Machine& m, float& seconds, int16_t& key);
void WaitAnyKey(Machine& m);

}  // namespace portalix
