// What a terminal can show, judged from TERM and COLORTERM alone (no
// terminal database): colours, a pointing device, a settable bell.
#pragma once

#include <string_view>

namespace portalix {

enum class ColourDepth {
    None,        // monochrome: bold, underline and reverse at most
    Ansi16,      // the sixteen ANSI colours
    TrueColour,  // 24-bit colour: the PC's own palette
};

struct TerminalCaps {
    ColourDepth colours = ColourDepth::None;
    bool mouse = false;      // understands the xterm mouse reporting modes
    bool bellTones = false;  // the Linux console: bell pitch and length settable
    // Erasing fills with the selected background colour, as the terminal
    // description of xterm and the Linux console says; those of tmux and GNU
    // screen do not (screen erases so only when told to, and what tmux
    // reports of its screen leaves erased cells out).
    bool backColourErase = false;
};

// Either variable may be absent (null).
TerminalCaps DetectTerminalCaps(const char* term, const char* colorterm);

}  // namespace portalix
