// SETQUAD: the cell on which a box is centred for a placement code (0 the
// screen centre, 1 upper left, 2 upper right, 3 lower right, 4 lower left),
// pulled inward when the box would run off the screen.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

// A code outside 0-4 gives the screen centre, becomes 0 in `quadrant` and
// reports -2 in `status`; otherwise `status` is 0.  Sizes are halved with
// truncation and not tested.  The cells are those of the 80x25 screen; on
// a larger `page` they stand as far in, in proportion.
void SETQUAD(int16_t& quadrant, int16_t& centreRow, int16_t& centreColumn, int16_t boxWidth,
             int16_t boxHeight, int16_t& status, PageSize page = {});

}  // namespace portalix
