// Numbers read from texts, and fractional screen positions made whole.
#pragma once

#include <cstdint>
#include <string_view>

namespace portalix {

// The value of the number a text starts with: an optional sign, digits with
// an optional decimal point and an optional exponent (E or D).  Blanks
// anywhere are skipped; a text that starts with no number is worth 0.
double TextValue(std::string_view text);

// The nearest integer, a half going to the even neighbour; values beyond
// the 16-bit range are held at its ends.
int16_t RoundHalfEven(double value);

}  // namespace portalix
