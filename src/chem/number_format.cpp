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

namespace {

// A finite value as decimal digits: d0.d1d2... x 10^exponent, its first 15
// significant digits (the most a double holds for certain), so that a value
// computed from decimals rounds as the decimal it stands for.
struct Decimal {
    bool negative = false;
    char digits[16] = {'0'};  // no leading zero; one '0' for zero
    int count = 1;
    int exponent = 0;

    bool zero() const { return count == 1 && digits[0] == '0'; }
    void trim() {
        while (count > 1 && digits[count - 1] == '0') --count;
    }
};

Decimal DecimalOf(double value) {
    Decimal d;
    if (value == 0) return d;
    char text[40];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
    const char* at = text;
    if (*at == '-') {
        d.negative = true;
        ++at;
    }
    d.count = 0;
    for (; at < end && *at != 'e'; ++at)
        if (*at != '.' && d.count < 15) d.digits[d.count++] = *at;
    if (at < end) ++at;  // the e
    if (at < end && *at == '+') ++at;
    std::from_chars(at, end, d.exponent);
    d.trim();
    return d;
}

// `d` rounded half away from zero at the place 10^-decimals.
Decimal RoundedAt(Decimal d, int decimals) {
    if (d.zero()) return d;
    const int keep = d.exponent + decimals + 1;  // digits before the rounding place
    if (keep >= d.count) return d;
    if (keep < 0) return Decimal{};
    const bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
        int i = d.count;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            // 9.99 up is 10.0: a leading 1, the rest zeros.
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    if (d.count == 0) return Decimal{};
    d.trim();
    return d;
}

// The digit at the place 10^place.
char DigitAt(const Decimal& d, int place) {
    const int index = d.exponent - place;
    if (index < 0 || index >= d.count) return '0';
    return d.digits[index];
}

std::string FixedText(const Decimal& d, int decimals) {
    std::string text = d.negative && !d.zero() ? "-" : "";
    for (int place = std::max(d.exponent, 0); place >= 0; --place) text += DigitAt(d, place);
    if (decimals > 0) text += '.';
    for (int place = -1; place >= -decimals; --place) text += DigitAt(d, place);
    return text;
}

// "1.23e+04": as printf writes the e form.
std::string ExponentText(const Decimal& d, int figures) {
    std::string text = d.negative ? "-" : "";
    text += DigitAt(d, d.exponent);
    if (figures > 1) text += '.';
    for (int i = 1; i < figures; ++i) text += DigitAt(d, d.exponent - i);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
}

}  // namespace

std::string FormatSignificant(double value, int figures) {
    if (figures < 1) figures = 1;
    if (figures > 15) figures = 15;
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    if (value == 0) return FixedText(Decimal{}, figures - 1);
    // Rounded to `figures` first: 9.996 to 3 figures is 10.0 (not 10.00),
    // and 999999 is 1.00e+06.
    Decimal d = DecimalOf(value);
    d = RoundedAt(d, figures - 1 - d.exponent);
    const int decimals = figures - 1 - d.exponent;
    if (d.exponent < -4 || d.exponent >= 6 || decimals < 0) return ExponentText(d, figures);
    return FixedText(d, decimals);
}

int DigitsOf(double value) {
    if (value == 0 || !std::isfinite(value)) return 1;
    const Decimal d = DecimalOf(value);
    const int digits = d.count;
    // Shown without an exponent a whole number needs every digit (1000: 4);
    // in the e form (from 1e6) only those before its trailing zeros.
    return d.exponent >= 0 && d.exponent < 6 ? std::max(digits, d.exponent + 1) : digits;
}

int DecimalsOf(std::string_view text) {
    const size_t e = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, e);
    const size_t point = mantissa.find('.');
    int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    if (e != std::string_view::npos) {
        int exponent = 0;
        const char* from = text.data() + e + 1;
        if (*from == '+') ++from;
        std::from_chars(from, text.data() + text.size(), exponent);
        decimals -= exponent;
    }
    return decimals;
}

double ShownValue(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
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
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    char text[kFixedTextSize];
    // Where the scaling decides, the decimal value rounds the same way.
    if (const size_t size = ScaledFixed(text, value, decimals)) return std::string(text, size);
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
    return FixedText(RoundedAt(DecimalOf(value), decimals), decimals);
}

}  // namespace portalix::chem
