// The control sequences that select how a PC attribute is shown: whole, or
// as the shortest change from the attribute the terminal has selected.
#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal_caps.h"

namespace portalix {

// Selects the attribute from any state (starts with a reset).
std::string AttributeSgr(uint8_t attribute, ColourDepth depth);

// Goes from attribute `from` (-1: unknown) to `to`: only what differs, in
// one sequence, or the whole selection where that is shorter.  Empty when
// nothing changes.
std::string AttributeChange(int from, uint8_t to, ColourDepth depth);

}  // namespace portalix
