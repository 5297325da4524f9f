// The sixteen colour numbers of the text palette.
#pragma once

#include <array>
#include <cstdint>

namespace portalix {

// Colour number n for each colour n: 0 black ... 7 light grey ... 15 bright white.
using ColourNumbers = std::array<int16_t, 16>;

// The numbers as the program sets them at start, each colour its own number.
inline constexpr ColourNumbers kColourNumbers = {0, 1, 2,  3,  4,  5,  6,  7,
                                                 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace portalix
