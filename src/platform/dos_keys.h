// The DOS keyboard codes of the keys a terminal reports by name: scan codes
// of the extended keys alone and with Shift, Ctrl or Alt, and the Alt codes of
// the typing keys.
#pragma once

#include <optional>
#include <string>

namespace portalix {

enum class NamedKey {
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// Modifier bits as xterm counts them (its parameter is 1 + these bits).
namespace modifier {
inline constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;
}

// "\0" + the scan code of `key` with `modifiers` held; Alt (or Meta) wins
// over Ctrl, Ctrl over Shift.
std::string DosKeyText(NamedKey key, int modifiers);

// F1 + n - 1 for n in 1..12.
NamedKey FunctionKey(int n);

// The key text of Alt with the typing key `c`, if DOS has one.
std::optional<std::string> DosAltKeyText(char c);

// "\0" + `scan`.
std::string ExtendedKey(int scan);

}  // namespace portalix
