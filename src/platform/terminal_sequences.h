// The control sequences the terminal machine sends to draw, by name (ECMA-48
// and the xterm extensions every terminal it runs on knows).  The modes the
// terminal is taken with are in terminal_modes, the colours in terminal_sgr,
// the cursor moves in terminal_moves.
#pragma once

#include <algorithm>
#include <string>

namespace portalix::seq {

inline constexpr char kClearScreen[] = "\x1b[2J";      // ED 2, in the selected colours
inline constexpr char kEraseToLineEnd[] = "\x1b[K";    // EL 0
inline constexpr char kPlainAttributes[] = "\x1b[0m";  // SGR 0
inline constexpr char kShowCursor[] = "\x1b[?25h";     // DECTCEM
inline constexpr char kHideCursor[] = "\x1b[?25l";
inline constexpr char kAskCursorPosition[] = "\x1b[6n";  // DSR 6, answered by CPR
inline constexpr char kBell[] = "\a";

// ECH: `count` cells from the cursor on blanked, the cursor staying put.
inline std::string EraseCells(int count) {
    return "\x1b[" + std::to_string(count) + "X";
}

// OSC 52: `bytes` for the clipboard ("c"), in base64 (RFC 4648, padded).
inline std::string ClipboardCopy(const std::string& bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out = "\x1b]52;c;";
    for (size_t k = 0; k < bytes.size(); k += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - k);
        unsigned long group = 0;
        for (size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < n ? static_cast<unsigned char>(bytes[k + j]) : 0u);
        for (size_t j = 0; j < 4; ++j) out += j <= n ? kDigits[(group >> (18 - 6 * j)) & 63] : '=';
    }
    return out + "\a";
}

// The Linux console's bell of a chosen pitch and length, then its default
// pitch and length again.
inline std::string ConsoleTone(int hertz, int milliseconds) {
    return "\x1b[10;" + std::to_string(hertz) + "]\x1b[11;" + std::to_string(milliseconds) +
           "]\a\x1b[10]\x1b[11]";
}

}  // namespace portalix::seq
