#include "platform/dos_keys.h"

#include <array>
#include <cctype>

namespace portalix {
namespace {

struct ScanCodes {
    int plain, shift, ctrl, alt;
};

// In NamedKey order.  Shift with a grey cursor key gives the plain code.
constexpr std::array<ScanCodes, 22> kScanCodes = {{
    {72, 72, 141, 152},    // Up
    {80, 80, 145, 160},    // Down
    {75, 75, 115, 155},    // Left
    {77, 77, 116, 157},    // Right
    {71, 71, 119, 151},    // Home
    {79, 79, 117, 159},    // End
    {73, 73, 132, 153},    // Page Up
    {81, 81, 118, 161},    // Page Down
    {82, 82, 146, 162},    // Insert
    {83, 83, 147, 163},    // Delete
    {59, 84, 94, 104},     // F1
    {60, 85, 95, 105},     // F2
    {61, 86, 96, 106},     // F3
    {62, 87, 97, 107},     // F4
    {63, 88, 98, 108},     // F5
    {64, 89, 99, 109},     // F6
    {65, 90, 100, 110},    // F7
    {66, 91, 101, 111},    // F8
    {67, 92, 102, 112},    // F9
    {68, 93, 103, 113},    // F10
    {133, 135, 137, 139},  // F11
    {134, 136, 138, 140},  // F12
}};

// Scan codes of the letter keys, A to Z.
constexpr std::array<int, 26> kLetterScans = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                              49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Alt with the other typing keys that the enhanced keyboard BIOS reports.
struct AltCode {
    char c;
    int scan;
};
constexpr AltCode kAltOthers[] = {
    {'1', 120}, {'2', 121}, {'3', 122}, {'4', 123}, {'5', 124}, {'6', 125}, {'7', 126},  {'8', 127},
    {'9', 128}, {'0', 129}, {'-', 130}, {'=', 131}, {'[', 26},  {']', 27},  {';', 39},   {'\'', 40},
    {'`', 41},  {'\\', 43}, {',', 51},  {'.', 52},  {'/', 53},  {'\r', 28}, {'\t', 165}, {'\b', 14},
};

}  // namespace

std::string ExtendedKey(int scan) {
    return std::string{'\0', static_cast<char>(scan)};
}

std::string DosKeyText(NamedKey key, int modifiers) {
    const ScanCodes& s = kScanCodes[static_cast<int>(key)];
    if (modifiers & (modifier::kAlt | modifier::kMeta)) return ExtendedKey(s.alt);
    if (modifiers & modifier::kCtrl) return ExtendedKey(s.ctrl);
    if (modifiers & modifier::kShift) return ExtendedKey(s.shift);
    return ExtendedKey(s.plain);
}

NamedKey FunctionKey(int n) {
    return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + n - 1);
}

std::optional<std::string> DosAltKeyText(char c) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
        return ExtendedKey(kLetterScans[std::tolower(static_cast<unsigned char>(c)) - 'a']);
    }
    for (const AltCode& a : kAltOthers) {
        if (a.c == c) return ExtendedKey(a.scan);
    }
    return std::nullopt;
}

}  // namespace portalix
