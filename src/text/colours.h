// The sixteen colour numbers of the text palette, kept as module variables
// set once at start-up.
#pragma once

#include <array>
#include <cstdint>

namespace portalix {

// Colour number variables: 0 black ... 7 light grey ... 15 bright white.
extern std::array<int16_t, 16> ColourNumbers;
void SetColourNumbers();  // fills them with 0 to 15

}  // namespace portalix
