// The control sequences the terminal machine sends to draw, by name (ECMA-48
// and the xterm extensions every terminal it runs on knows).  The modes the
// terminal is taken with are in terminal_modes, the colours in terminal_sgr,
// the cursor moves in terminal_moves.
#pragma once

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

// The Linux console's bell of a chosen pitch and length, then its default
// pitch and length again.
inline std::string ConsoleTone(int hertz, int milliseconds) {
    return "\x1b[10;" + std::to_string(hertz) + "]\x1b[11;" + std::to_string(milliseconds) +
           "]\a\x1b[10]\x1b[11]";
}

}  // namespace portalix::seq
