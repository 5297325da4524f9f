// What a terminal can show: from its terminfo entry where the database has
// one, otherwise judged from the family its TERM name belongs to; COLORTERM
// and the locale add what they announce.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal_terminfo.h"

namespace portalix {

enum class ColourDepth {
    None,        // monochrome: bold, underline and reverse at most
    Ansi16,      // the sixteen ANSI colours, in the shades the user's theme gives them
    Palette256,  // the 256-colour palette's fixed entries, nearest to the PC's colours
    TrueColour,  // 24-bit colour: the PC's own palette
};

// Which characters the terminal repeats when told to (REP, CSI n b: the
// character just written, again).  xterm's description offers it, yet
// xterm before patch 357 repeats Latin-1 only, as may the terminals that
// take its name and description; tmux 3.3 repeats ASCII only: elsewhere a
// box line would be lost.  kitty, foot and xterm from patch 357 repeat any
// character; GNU screen's description and the Linux console's have none.
enum class Repeats { None, Ascii, Any };

// The terminal's line-drawing set (DEC special graphics): how to switch to
// it and back, and which of its characters it has.
struct LineDrawing {
    std::string chars;  // acsc: pairs of a VT100 name and the character sent for it
    std::string on, off, enable;
    bool available() const { return !on.empty() && !off.empty() && !chars.empty(); }
};

struct TerminalCaps {
    ColourDepth colours = ColourDepth::None;
    bool mouse = false;      // understands the xterm mouse reporting modes
    bool bellTones = false;  // the Linux console: bell pitch and length settable
    bool clipboard = false;  // takes a copy for its clipboard (OSC 52)
    // Erasing fills with the selected background colour, as the terminal
    // description of xterm and the Linux console says; those of tmux and GNU
    // screen do not (screen erases so only when told to, and what tmux
    // reports of its screen leaves erased cells out).
    bool backColourErase = false;
    Repeats repeats = Repeats::None;
    bool alternateScreen = true;   // a second screen to draw on, the user's kept aside
    bool cursorVisibility = true;  // the cursor can be hidden and shown again
    bool cursorAddressing = true;  // the cursor can be put anywhere: without, no page
    bool unicode = true;           // the locale's characters are UTF-8
    LineDrawing lines;             // where not UTF-8: the line-drawing set
    std::string term;              // the TERM name, for messages
};

// Whether a locale's character set is UTF-8, from LC_ALL, LC_CTYPE and LANG
// (the first that is set and not empty; none set is the POSIX locale).
bool Utf8Locale(const char* lcAll, const char* lcCtype, const char* lang);

// Any pointer may be null (a variable absent); `entry`: the terminfo entry
// of `term`, if the database has one.
TerminalCaps JudgeTerminalCaps(const char* term, const char* colorterm,
                               const std::optional<TerminfoEntry>& entry, bool utf8);

// ASCII-only repeats raised to any character in xterm from patch 357 on
// (`xtermVersion`: the XTERM_VERSION variable it sets, null when unset).
Repeats XtermRepeats(Repeats repeats, const char* xtermVersion);

// Inside tmux or GNU screen (`tmux`, `sty`: the TMUX and STY variables,
// null when unset) whatever TERM says: they are the terminal that repeats.
Repeats RepeatsInside(Repeats repeats, const char* tmux, const char* sty);

// From the environment and the terminfo database; `fd` is the terminal.
TerminalCaps DetectTerminalCaps(int fd);

}  // namespace portalix
