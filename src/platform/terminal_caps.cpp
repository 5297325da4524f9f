#include "platform/terminal_caps.h"

#include <cctype>
#include <cstdlib>
#include <initializer_list>

namespace portalix {
namespace {

bool StartsWithAny(std::string_view s, std::initializer_list<std::string_view> prefixes) {
    for (auto p : prefixes)
        if (s.substr(0, p.size()) == p) return true;
    return false;
}

// Terminal families that speak the xterm control sequences, mouse included.
bool XtermFamily(std::string_view term) {
    return StartsWithAny(
               term, {"xterm", "screen", "tmux", "rxvt", "kitty", "alacritty", "foot", "wezterm",
                      "vte", "gnome", "konsole", "putty", "mintty", "st-", "contour", "iterm"}) ||
           term == "st";
}

// Terminals that take a copy for the clipboard by OSC 52: xterm (unless
// its allowWindowOps forbids it), kitty and its kin; tmux with
// set-clipboard, whose TERM is tmux or screen.
bool ClipboardFamily(std::string_view term) {
    return StartsWithAny(term, {"xterm", "tmux", "screen", "kitty", "alacritty", "foot", "wezterm",
                                "contour", "iterm", "mintty"});
}

// Terminals known by their own name that repeat any character.
bool AnyRepeater(std::string_view term) {
    return StartsWithAny(term, {"xterm-kitty", "kitty", "foot"});
}

bool LinuxConsole(std::string_view term) {
    return term == "linux" || term.substr(0, 6) == "linux-";
}

// The VT100's own line-drawing set, as terminals without a terminfo entry
// are taken to have it.
LineDrawing Vt100Lines() {
    return {"``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x1b(0", "\x1b(B", ""};
}

// Today's judgement from the name alone, for a terminal the database lacks.
TerminalCaps FromName(std::string_view t) {
    TerminalCaps caps;
    caps.mouse = XtermFamily(t);
    caps.backColourErase = (caps.mouse && !StartsWithAny(t, {"screen", "tmux"})) || LinuxConsole(t);
    bool colour = caps.mouse || LinuxConsole(t) || t.find("color") != std::string_view::npos ||
                  t.find("colour") != std::string_view::npos ||
                  StartsWithAny(t, {"ansi", "cygwin"});
    if (t.find("mono") != std::string_view::npos || t.substr(0, 4) == "dumb") colour = false;
    caps.colours = !colour                                   ? ColourDepth::None
                   : t.find("256") != std::string_view::npos ? ColourDepth::Palette256
                                                             : ColourDepth::Ansi16;
    caps.repeats = AnyRepeater(t)                ? Repeats::Any
                   : StartsWithAny(t, {"xterm"}) ? Repeats::Ascii
                                                 : Repeats::None;
    caps.alternateScreen = caps.mouse;
    caps.cursorVisibility = caps.mouse || LinuxConsole(t);
    caps.cursorAddressing = t.substr(0, 4) != "dumb";
    if (caps.cursorAddressing) caps.lines = Vt100Lines();
    return caps;
}

TerminalCaps FromEntry(const TerminfoEntry& e) {
    TerminalCaps caps;
    caps.colours = e.colours >= 256 ? ColourDepth::Palette256
                   : e.colours >= 8 ? ColourDepth::Ansi16
                                    : ColourDepth::None;
    if (e.directColour && caps.colours != ColourDepth::None) caps.colours = ColourDepth::TrueColour;
    caps.mouse = e.mouse;
    caps.backColourErase = e.backColourErase;
    caps.repeats = e.repeat ? Repeats::Ascii : Repeats::None;
    caps.alternateScreen = e.alternateScreen;
    caps.cursorVisibility = e.cursorVisibility;
    caps.cursorAddressing = e.cursorAddressing;
    caps.lines = {e.lineChars, e.linesOn, e.linesOff, e.linesEnable};
    return caps;
}

bool ContainsUtf8(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

}  // namespace

// The first variable that is set and not empty decides, even against the later ones: LC_ALL=C with
// LANG=en_US.UTF-8 gives false.
bool Utf8Locale(const char* lcAll, const char* lcCtype, const char* lang) {
    for (const char* name : {lcAll, lcCtype, lang})
        if (name && *name) return ContainsUtf8(name);
    return false;
}

TerminalCaps JudgeTerminalCaps(const char* term, const char* colorterm,
                               const std::optional<TerminfoEntry>& entry, bool utf8) {
    std::string_view t = term ? term : "";
    std::string_view ct = colorterm ? colorterm : "";
    TerminalCaps caps = entry ? FromEntry(*entry) : FromName(t);
    caps.term = t;
    caps.bellTones = LinuxConsole(t);
    caps.clipboard = ClipboardFamily(t);
    // The terminal's own word first; COLORTERM only raises a colour terminal.
    if ((ct == "truecolor" || ct == "24bit") && caps.colours != ColourDepth::None)
        caps.colours = ColourDepth::TrueColour;
    caps.unicode = utf8;
    // tmux's own descriptions leave rep out, yet it repeats ASCII.
    if (t.substr(0, 4) == "tmux") caps.repeats = Repeats::Ascii;
    if (caps.repeats != Repeats::None && AnyRepeater(t)) caps.repeats = Repeats::Any;
    return caps;
}

Repeats XtermRepeats(Repeats repeats, const char* xtermVersion) {
    // xterm says "XTerm(379)"; from patch 357 on it repeats any character.
    constexpr std::string_view kPrefix = "XTerm(";
    const std::string_view v = xtermVersion ? xtermVersion : "";
    if (repeats != Repeats::Ascii || v.substr(0, kPrefix.size()) != kPrefix) return repeats;
    return std::atoi(v.data() + kPrefix.size()) >= 357 ? Repeats::Any : repeats;
}

Repeats RepeatsInside(Repeats repeats, const char* tmux, const char* sty) {
    if (sty && *sty) return Repeats::None;
    if (tmux && *tmux) return Repeats::Ascii;
    return repeats;
}

TerminalCaps DetectTerminalCaps(int fd) {
    const char* term = std::getenv("TERM");
    TerminalCaps caps = JudgeTerminalCaps(
        term, std::getenv("COLORTERM"), LookUpTerminfo(term, fd),
        Utf8Locale(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG")));
    caps.repeats = RepeatsInside(XtermRepeats(caps.repeats, std::getenv("XTERM_VERSION")),
                                 std::getenv("TMUX"), std::getenv("STY"));
    return caps;
}

}  // namespace portalix
