// Mouse services over the mouse driver's interrupt 33h.  MouseReset looks
// for a driver and records the result; without one every other service
// returns at once, so callers may use them unconditionally.  Positions are
// in driver units, 8 per text cell.  The routines of the mouse's state that
// only the tests call are in routines/mouse_state.h.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

// Button count when a driver answered the reset, else 0; also recorded.
void MouseReset(Machine& m, int16_t& buttons);
void MouseShow(Machine& m);
void MouseHide(Machine& m);
void MouseGetPosition(Machine& m, int16_t& x, int16_t& y);
void MouseSetPosition(Machine& m, int16_t x, int16_t y);
// Presses since the previous query of each button; the query consumes them.
void MouseGetPressCounts(Machine& m, int16_t& leftPresses, int16_t& rightPresses);

// A driver function: AX `function`, BX, CX, DX in; the registers out.
Registers MouseCall(Machine& m, uint16_t function, uint16_t bx = 0, uint16_t cx = 0,
                    uint16_t dx = 0);

// The module's record of the last reset: the button count, 0 without a mouse.
int16_t MousePresentWord();

}  // namespace portalix
