// The control sequences that select how a PC attribute is shown: whole, or
// as the shortest change from the attribute the terminal has selected.
#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal_caps.h"

namespace portalix {

// Without colours, a cell whose background is brighter than its text is
// shown in reverse video (as the monochrome adapter shows 70h): what colour
// alone sets apart (a highlighted item, a dark text on a light box) stays
// apart.
bool MonoReverse(uint8_t attribute);

// Selects the attribute from any state (starts with a reset).
std::string AttributeSgr(uint8_t attribute, ColourDepth depth);

// Goes from attribute `from` (-1: unknown) to `to`: only what differs, in
// one sequence, or the whole selection where that is shorter.  Empty when
// nothing changes.
std::string AttributeChange(int from, uint8_t to, ColourDepth depth);

}  // namespace portalix
