// Showing computed numbers: full double precision is kept inside, and a
// number is shown to the figures its inputs support.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace portalix::chem {

// Significant figures of a number as written: "4.0" 2, "0.100" 3, "25" 2,
// "100" 3 (trailing zeros of a whole number count), "1.50e3" 3.
int SignificantFigures(std::string_view number);

// `value` to `figures` significant figures: "0.0250", "4.00", "36.0",
// "1.20e+06" below 1e-4 or from 1e6 on.
std::string FormatSignificant(double value, int figures);

// `value` with exactly `decimals` decimals ("18.015", "162"), for masses.
std::string FormatFixed(double value, int decimals);
// The same into `into`, which holds kFixedTextSize characters; the length.
inline constexpr size_t kFixedTextSize = 400;
size_t WriteFixed(char* into, double value, int decimals);
// `units` times 10^-places with exactly `places` decimals, exact: "2.016"
// from 2016 and 3.  Into kScaledTextSize characters (beyond the text's own
// some are scratch); the length.
inline constexpr size_t kScaledTextSize = 48;
size_t WriteScaled(char* into, unsigned long long units, int places);

}  // namespace portalix::chem
