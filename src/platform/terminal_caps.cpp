#include "platform/terminal_caps.h"

#include <initializer_list>

namespace portalix {
namespace {

bool startsWithAny(std::string_view s, std::initializer_list<std::string_view> prefixes) {
    for (auto p : prefixes)
        if (s.substr(0, p.size()) == p) return true;
    return false;
}

// Terminal families that speak the xterm control sequences, mouse included.
bool xtermFamily(std::string_view term) {
    return startsWithAny(
               term, {"xterm", "screen", "tmux", "rxvt", "kitty", "alacritty", "foot", "wezterm",
                      "vte", "gnome", "konsole", "putty", "mintty", "st-", "contour", "iterm"}) ||
           term == "st";
}

}  // namespace

TerminalCaps DetectTerminalCaps(const char* term, const char* colorterm) {
    std::string_view t = term ? term : "";
    std::string_view ct = colorterm ? colorterm : "";
    TerminalCaps caps;
    caps.mouse = xtermFamily(t);
    caps.bellTones = t == "linux" || t.substr(0, 6) == "linux-";
    caps.backColourErase = (caps.mouse && !startsWithAny(t, {"screen", "tmux"})) || caps.bellTones;
    bool colour = caps.mouse || caps.bellTones || t.find("color") != std::string_view::npos ||
                  t.find("colour") != std::string_view::npos ||
                  startsWithAny(t, {"ansi", "cygwin"});
    if (t.find("mono") != std::string_view::npos || t.substr(0, 4) == "dumb") colour = false;
    if (colour) {
        caps.colours =
            (ct == "truecolor" || ct == "24bit") ? ColourDepth::TrueColour : ColourDepth::Ansi16;
    }
    return caps;
}

}  // namespace portalix
