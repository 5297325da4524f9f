/*
 * Reads a leading number out of free text and rounds fractional values into the 16-bit range.
 */
#include "toolkit/text_value.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace portalix {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double TextValue(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (c != ' ') compact += c;

    // Gather the longest prefix that forms a number, then let strtod read it.
    std::string number;
    size_t i = 0;
    auto take = [&] { number += compact[i++]; };
    auto at = [&](size_t k) { return k < compact.size() ? compact[k] : '\0'; };
    if (at(i) == '+' || at(i) == '-') take();
    bool digits = false;
    while (IsDigit(at(i))) take(), digits = true;
    if (at(i) == '.') {
        take();
        while (IsDigit(at(i))) take(), digits = true;
    }
    // A sign or a point without digits is no number, so "-." gives 0.
    if (!digits) return 0;
    const char e = static_cast<char>(std::toupper(static_cast<unsigned char>(at(i))));
    // The exponent is taken only when a digit follows, and D becomes E because strtod does not
    // know it: "1.5D+2x" is read as 1.5E+2, or 150, while "3E" gives 3.
    if (e == 'E' || e == 'D') {
        size_t k = i + 1;
        if (at(k) == '+' || at(k) == '-') ++k;
        if (IsDigit(at(k))) {
            number += 'E';
            ++i;
            while (i < k) take();
            while (IsDigit(at(i))) take();
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

int16_t RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which by default sends 8.5 to 8 and 9.5 to 10.
    const double whole = std::nearbyint(value);
    // NaN would pass both range tests below, and casting it to an integer is undefined.
    if (std::isnan(whole)) return 0;
    if (whole <= -32768.0) return -32768;
    if (whole >= 32767.0) return 32767;
    return static_cast<int16_t>(whole);
}

}  // namespace portalix
