// Mouse services over the mouse driver's interrupt 33h.  MouseReset looks
// for a driver and records the result; without one every other service
// returns at once, so callers may use them unconditionally.  Positions are
// in driver units, 8 per text cell.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

// Button count when a driver answered the reset, else 0; also recorded.
void MouseReset(Machine& m, int16_t& buttons);
void MouseShow(Machine& m);
void MouseHide(Machine& m);
void MouseGetPosition(Machine& m, int16_t& x, int16_t& y);
// `buttons`: bit 0 left down, bit 1 right down.
void MouseGetState(Machine& m, int16_t& buttons, int16_t& x, int16_t& y);
void MouseSetPosition(Machine& m, int16_t x, int16_t y);
// Presses since the previous query of each button; the query consumes them.
void MouseGetPressCounts(Machine& m, int16_t& leftPresses, int16_t& rightPresses);
// Button 0 left, 1 right.  Without a driver all four outputs become 0.
void MouseGetPressInfo(Machine& m, int16_t button, int16_t& buttonState, int16_t& count, int16_t& x,
                       int16_t& y);
void MouseGetReleaseInfo(Machine& m, int16_t button, int16_t& buttonState, int16_t& count,
                         int16_t& x, int16_t& y);
// -1 for a button held down, 0 otherwise.
void MouseGetButtons(Machine& m, int16_t& leftDown, int16_t& rightDown);
void MouseSetLimits(Machine& m, int16_t xMin, int16_t yMin, int16_t xMax, int16_t yMax);

// The module's record of the last reset: the button count, 0 without a mouse.
int16_t MousePresentWord();

}  // namespace portalix
