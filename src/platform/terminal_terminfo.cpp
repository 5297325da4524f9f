#include "platform/terminal_terminfo.h"

// Last: the library's header defines a macro for every capability name.
#include <curses.h>
#include <term.h>

namespace portalix {
namespace {

std::string StringCap(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
    return value;
}

bool FlagCap(const char* name) {
    return tigetflag(name) > 0;
}

}  // namespace

std::optional<TerminfoEntry> LookUpTerminfo(const char* term, int fd) {
    if (term == nullptr || *term == '\0') return std::nullopt;
    int status = 0;
    if (setupterm(term, fd, &status) != OK || status != 1) return std::nullopt;
    TerminfoEntry e;
    e.colours = tigetnum("colors");
    if (e.colours < 0) e.colours = -1;
    // RGB is a flag in most entries, a number or a string in some.
    e.directColour =
        FlagCap("RGB") || FlagCap("Tc") || tigetnum("RGB") > 0 || !StringCap("RGB").empty();
    e.alternateScreen = !StringCap("smcup").empty();
    e.mouse = !StringCap("kmous").empty() || !StringCap("XM").empty();
    e.cursorVisibility = !StringCap("civis").empty() && !StringCap("cnorm").empty();
    e.cursorAddressing = !StringCap("cup").empty();
    e.backColourErase = FlagCap("bce");
    e.repeat = !StringCap("rep").empty();
    e.lineChars = StringCap("acsc");
    e.linesOn = StringCap("smacs");
    e.linesOff = StringCap("rmacs");
    e.linesEnable = StringCap("enacs");
    del_curterm(cur_term);
    return e;
}

}  // namespace portalix
