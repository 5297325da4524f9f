// Writes a string straight into the text page, one attribute byte for all
// its cells, paced by the display retrace on colour adapters.  Neither the
// cursor nor the current colours change; cells outside the page are dropped.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace portalix {

void VideoWrite(Machine& m, const std::string& text, int16_t row, int16_t column, int16_t attribute,
                int16_t& status);

// The character code shown at a 1-based row and column; a cell holding
// code 0 reads as 32.
int ScreenCharacter(Machine& m, int row, int column);

}  // namespace portalix
