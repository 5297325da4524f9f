// The mouse's state read and its limits set, with the positional arguments
// of the toolkit's documented interface (see README.md here).  Without a
// driver (MouseReset found none) each returns at once.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

// `buttons`: bit 0 left down, bit 1 right down.
void MouseGetState(Machine& m, int16_t& buttons, int16_t& x, int16_t& y);
// Button 0 left, 1 right.  Without a driver all four outputs become 0.
void MouseGetPressInfo(Machine& m, int16_t button, int16_t& buttonState, int16_t& count, int16_t& x,
                       int16_t& y);
void MouseGetReleaseInfo(Machine& m, int16_t button, int16_t& buttonState, int16_t& count,
                         int16_t& x, int16_t& y);
// -1 for a button held down, 0 otherwise.
void MouseGetButtons(Machine& m, int16_t& leftDown, int16_t& rightDown);
void MouseSetLimits(Machine& m, int16_t xMin, int16_t yMin, int16_t xMax, int16_t yMax);

}  // namespace portalix
