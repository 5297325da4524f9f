#include "chem/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace portalix::chem {

int SignificantFigures(std::string_view number) {
    size_t end = number.find_first_of("eE");
    std::string_view mantissa = number.substr(0, end);
    int figures = 0;
    bool leading = true;  // zeros before the first nonzero digit do not count
    for (char c : mantissa) {
        if (c < '0' || c > '9') continue;
        if (c == '0' && leading) continue;
        leading = false;
        ++figures;
    }
    // "0" and "0.0" are one figure.
    return figures == 0 ? 1 : figures;
}

std::string FormatSignificant(double value, int figures) {
    if (figures < 1) figures = 1;
    if (figures > 17) figures = 17;
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    char text[64];
    if (value == 0) {
        std::snprintf(text, sizeof text, "%.*f", figures - 1, 0.0);
        return text;
    }
    // Rounded to `figures` first: 9.996 to 3 figures is 10.0 (not 10.00),
    // and 999999 is 1.00e+06.
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.*e", figures - 1, value);
    double magnitude = std::fabs(std::strtod(rounded, nullptr));
    if (magnitude < 1e-4 || magnitude >= 1e6) return rounded;
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    int decimals = figures - 1 - exponent;
    if (decimals < 0) {
        // 12345 to 3 figures is 12300.
        double unit = std::pow(10.0, -decimals);
        value = std::round(value / unit) * unit;
        decimals = 0;
    }
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string FormatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    // The digits printf would give (correctly rounded), without its locale
    // and several times faster: masses are shown a million times a second.
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

}  // namespace portalix::chem
