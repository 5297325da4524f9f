// Showing computed numbers: full double precision is kept inside, and a
// number is shown to the figures its inputs support.  Rounding is from the
// decimal value a double stands for (its first 15 significant digits), with
// halves away from zero as people round: 0.245 / 2 = 0.1225 is 0.123 to 3
// figures, although the double nearest 0.1225 lies just below it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace portalix::chem {

// Significant figures of a number as written: "4.0" 2, "0.100" 3, "25" 2,
// "100" 3 (trailing zeros of a whole number count), "1.50e3" 3.
int SignificantFigures(std::string_view number);

// `value` to `figures` significant figures: "0.0250", "4.00", "36.0"; in
// the e form below 1e-4, from 1e6 on, and where the figures stop short of
// the units ("1.23e+04", never "12300", whose zeros would count).
std::string FormatSignificant(double value, int figures);

// The significant digits `value` has as a decimal (0.025: 2, 12.48: 4,
// 1000: 4, a whole number below 1e6 counting every digit, 2.5e6: 2):
// enough to show it exactly.
int DigitsOf(double value);

// The place of a shown number's last digit: 2 for "0.25", 0 for "12",
// -2 for "1.2e+03".
int DecimalsOf(std::string_view text);

// The value a shown number stands for ("0.123" is 0.123, "1.00e+04" 10000).
double ShownValue(std::string_view text);

// `value` with exactly `decimals` decimals ("18.015", "162"), for masses.
std::string FormatFixed(double value, int decimals);
// The same into `into`, which holds kFixedTextSize characters, rounded as
// printf rounds the double's binary value (for JSON, which readers parse
// back to the same double); the length.
inline constexpr size_t kFixedTextSize = 400;
size_t WriteFixed(char* into, double value, int decimals);
// `units` times 10^-places with exactly `places` decimals, exact: "2.016"
// from 2016 and 3.  Into kScaledTextSize characters (beyond the text's own
// some are scratch); the length.
inline constexpr size_t kScaledTextSize = 48;
size_t WriteScaled(char* into, unsigned long long units, int places);

}  // namespace portalix::chem
