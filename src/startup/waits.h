// Timed waits on the time-of-day clock that a key can cut short, and the
// key result codes the main flow branches on.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

// The result codes the waits write to their `key` argument.  16-bit, and
// plain integers to the flow: KeyCode also serves as a status argument.
enum KeyResult : int16_t {
    kTimeoutResult = 0,  // the time ran out, no key
    kEscResult = -27,
    kEnterResult = -13,
    kCtrlLResult = -12,
    kOtherKeyResult = -1,  // any other key, extended keys included
};

float SecondsSinceMidnight(Machine& m);
void WaitOrKey(Machine& m, float& seconds, int16_t& key);
void Pause(Machine& m, float& seconds, int16_t& key);
void WaitAnyKey(Machine& m);

}  // namespace portalix
