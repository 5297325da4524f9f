// A terminal's description from the terminfo database, looked up through
// ncurses' tinfo library (only looked up: nothing is drawn with it).
#pragma once

#include <optional>
#include <string>

namespace portalix {

struct TerminfoEntry {
    int colours = -1;               // max_colors; -1 when not given
    bool directColour = false;      // the RGB or Tc flag: 24-bit colour
    bool alternateScreen = false;   // smcup
    bool mouse = false;             // kmous or XM
    bool cursorVisibility = false;  // civis and cnorm
    bool cursorAddressing = false;  // cup
    bool backColourErase = false;   // bce
    bool repeat = false;            // rep
    // The line-drawing set: acsc (pairs of a VT100 name and the character
    // that draws it), smacs, rmacs and enacs.
    std::string lineChars, linesOn, linesOff, linesEnable;
};

// The entry of `term`; none when the database has no entry for it (or
// `term` is null or empty).  `fd`: the terminal, if open (-1 otherwise).
std::optional<TerminfoEntry> LookUpTerminfo(const char* term, int fd);

}  // namespace portalix
