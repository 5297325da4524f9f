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

namespace {

// The text of `value` to `decimals` places by scaling to a whole number,
// for the masses and percentages shown a million times a second (the
// general conversion below costs several times more).  The scaled product
// is within 2^-13 of the exact one while it stays below 2^40, so where its
// fraction is farther than that from a half it rounds as the exact value
// does.  False where that cannot be told (near a half, negative, large):
// those take the general way.
bool ScaledFixed(double value, int decimals, std::string& text) {
    static constexpr double kPowers[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    constexpr double kLargest = 1099511627776.0;  // 2^40
    constexpr double kDoubt = 1.0 / 4096;         // twice the product's error
    if (!(value >= 0) || std::signbit(value)) return false;
    const double scaled = value * kPowers[decimals];
    if (!(scaled < kLargest)) return false;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    if (std::fabs(fraction - 0.5) <= kDoubt) return false;
    const auto whole = static_cast<unsigned long long>(floor) + (fraction > 0.5 ? 1 : 0);
    char digits[24];
    const size_t size = std::to_chars(digits, digits + sizeof digits, whole).ptr - digits;
    const size_t places = static_cast<size_t>(decimals);
    const size_t before = size > places ? size - places : 0;  // digits before the point
    text.assign(before > 0 ? digits : "0", before > 0 ? before : 1);
    if (places == 0) return true;
    text.push_back('.');
    text.append(places - (size - before), '0');
    text.append(digits + before, size - before);
    return true;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    std::string fast;
    if (ScaledFixed(value, decimals, fast)) return fast;
    // The digits printf would give (correctly rounded), without its locale
    // and several times faster: masses are shown a million times a second.
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

}  // namespace portalix::chem
