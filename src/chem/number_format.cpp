#include "chem/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
// does.  0 where that cannot be told (near a half, negative, large): those
// take the general way.
size_t ScaledFixed(char* into, double value, int decimals) {
    static constexpr double kPowers[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                         1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    constexpr double kLargest = 1099511627776.0;  // 2^40
    constexpr double kDoubt = 1.0 / 4096;         // twice the product's error
    if (!(value >= 0) || std::signbit(value)) return 0;
    const double scaled = value * kPowers[decimals];
    if (!(scaled < kLargest)) return 0;
    const double floor = std::floor(scaled);
    const double fraction = scaled - floor;
    if (std::fabs(fraction - 0.5) <= kDoubt) return 0;
    const auto whole = static_cast<unsigned long long>(floor) + (fraction > 0.5 ? 1 : 0);
    return WriteScaled(into, whole, decimals);
}

}  // namespace

size_t WriteScaled(char* into, unsigned long long units, int places) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    static constexpr unsigned long long kPowers[] = {1ULL,
                                                     10ULL,
                                                     100ULL,
                                                     1000ULL,
                                                     10000ULL,
                                                     100000ULL,
                                                     1000000ULL,
                                                     10000000ULL,
                                                     100000000ULL,
                                                     1000000000ULL,
                                                     10000000000ULL,
                                                     100000000000ULL,
                                                     1000000000000ULL,
                                                     10000000000000ULL,
                                                     100000000000000ULL,
                                                     1000000000000000ULL,
                                                     10000000000000000ULL,
                                                     100000000000000000ULL,
                                                     1000000000000000000ULL,
                                                     10000000000000000000ULL};
    // At least one digit before the point: counted from there on.
    int shown = places + 1;
    while (shown < 20 && units >= kPowers[shown]) ++shown;
    // The digits two at a time from the last, into a scratch of their own;
    // then the whole part, the point and the decimals, each moved in one
    // copy of a fixed size (the room beyond is the caller's, kScaledTextSize).
    char digits[44];  // 20 at most, ending at 24, and the copies' reach beyond
    char* start = digits + 24;
    for (int left = shown; left > 0; left -= 2) {
        const auto pair = static_cast<size_t>(units % 100) * 2;
        units /= 100;
        *--start = kPairs[pair + 1];
        *--start = kPairs[pair];
    }
    start += shown & 1;  // the odd one's leading zero
    const int whole = shown - places;
    std::memcpy(into, start, 20);
    if (places == 0) return static_cast<size_t>(shown);
    into[whole] = '.';
    std::memcpy(into + whole + 1, start + whole, 20);
    return static_cast<size_t>(shown + 1);
}

size_t WriteFixed(char* into, double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    if (const size_t size = ScaledFixed(into, value, decimals)) return size;
    // The digits printf would give (correctly rounded), without its locale
    // and several times faster: masses are shown a million times a second.
    return std::to_chars(into, into + kFixedTextSize, value, std::chars_format::fixed, decimals)
               .ptr -
           into;
}

std::string FormatFixed(double value, int decimals) {
    char text[kFixedTextSize];
    return std::string(text, WriteFixed(text, value, decimals));
}

}  // namespace portalix::chem
