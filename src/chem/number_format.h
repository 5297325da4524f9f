// Showing computed numbers: full double precision is kept inside, and a
// number is shown to the figures its inputs support.
#pragma once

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

}  // namespace portalix::chem
