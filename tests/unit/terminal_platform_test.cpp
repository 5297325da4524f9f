// The terminal machine's other pure parts: the character set, what TERM
// tells, the retrace model, and starting programs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/cp437.h"
#include "platform/terminal_caps.h"
#include "platform/terminal_glyphs.h"
#include "platform/terminal_process.h"
#include "platform/terminal_retrace.h"
#include "test_support.h"

namespace portalix {
namespace {

// Takes exactly one encoded character and picks the branch by its length, masking the length bits
// off the lead byte and adding six bits for each byte that follows. E2 98 BA gives 2 << 12 | 18h
// << 6 | 3Ah = 263Ah. The bytes are not validated, and the string must not be empty, since any
// other length falls through to the four-byte case.
char32_t DecodeUtf8(const std::string& s) {
    // Going through unsigned char keeps a byte above 7Fh from being sign-extended where char is
    // signed: E2h would become FFFFFFE2h.
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    if (s.size() == 1) return b(0);
    if (s.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    if (s.size() == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
}

// The PC's character set as the adapter draws it, sixteen codes a row.
TEST(Glyphs, EveryCodeDrawsAsItsCodePage437Glyph) {
    // The last entry is a no-break space, written as an escape because it looks like the plain
    // space of codes 00h and 20h but is a different character.
    const char* const rows[16] = {
        " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼",       // 00
        "►◄↕‼¶§▬↨↑↓→←∟↔▲▼",       // 10
        " !\"#$%&'()*+,-./",      // 20
        "0123456789:;<=>?",       // 30
        "@ABCDEFGHIJKLMNO",       // 40
        "PQRSTUVWXYZ[\\]^_",      // 50
        "`abcdefghijklmno",       // 60
        "pqrstuvwxyz{|}~⌂",       // 70
        "ÇüéâäàåçêëèïîìÄÅ",       // 80
        "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",       // 90
        "áíóúñÑªº¿⌐¬½¼¡«»",       // A0
        "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",       // B0
        "└┴┬├─┼╞╟╚╔╩╦╠═╬╧",       // C0
        "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",       // D0
        "αßΓπΣσµτΦΘΩδ∞φε∩",       // E0
        "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0",  // F0
    };
    for (int row = 0; row < 16; ++row) {
        const std::string text = rows[row];
        // A byte offset, not a column: the glyphs take one to three bytes each, so it moves on by
        // the length found for each.
        size_t at = 0;
        for (int column = 0; column < 16; ++column) {
            ASSERT_LT(at, text.size()) << row;
            const auto lead = static_cast<unsigned char>(text[at]);
            // The lead byte tells the length: C3h begins two bytes, E2h three.
            const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            const int code = 16 * row + column;
            EXPECT_EQ(GlyphUtf8(static_cast<uint8_t>(code)), text.substr(at, n)) << code;
            at += n;
        }
        // Bytes left over mean the row holds more than sixteen characters, which the column loop
        // alone would not notice.
        EXPECT_EQ(at, text.size()) << row;
    }
}

TEST(Glyphs, EveryCodeDrawsAsItsOwnPrintableCharacter) {
    std::set<char32_t> seen;
    // Code 0 is left out because it draws as a space, as 20h does, and would fail the check for
    // duplicates; it is tested by itself after the loop.
    for (int code = 1; code < 256; ++code) {
        const std::string& glyph = GlyphUtf8(static_cast<uint8_t>(code));
        char32_t point = DecodeUtf8(glyph);
        EXPECT_EQ(point, Cp437ToUnicode(static_cast<uint8_t>(code))) << code;
        // C0 controls, DEL and C1 controls are ruled out: a terminal would act on them or drop
        // them instead of filling one cell.
        EXPECT_FALSE(point < 0x20 || point == 0x7F || (point >= 0x80 && point < 0xA0)) << code;
        // The second member of insert's result is false when the character was already in the set,
        // so two codes sharing one glyph fail here.
        EXPECT_TRUE(seen.insert(point).second) << code;
    }
    EXPECT_EQ(GlyphUtf8(0), " ");
    EXPECT_EQ(GlyphUtf8('A'), "A");
    EXPECT_EQ(GlyphUtf8(1), "\xe2\x98\xba");     // smiling face
    EXPECT_EQ(GlyphUtf8(127), "\xe2\x8c\x82");   // house
    EXPECT_EQ(GlyphUtf8(0xB0), "\xe2\x96\x91");  // light shade
    EXPECT_EQ(GlyphUtf8(0xE1), "\xc3\x9f");      // sharp s
    // No character of the set lies above FFFFh, so the encoder's four-byte form needs a case of
    // its own.
    EXPECT_EQ(Utf8Encode(0x1F600), "\xf0\x9f\x98\x80");
}

// Where the characters are not UTF-8: the line-drawing set for the lines,
// blocks and a few signs, ASCII for the rest, never a byte above 7Fh.
TEST(Glyphs, WithoutUtf8TheLineDrawingSetAndAsciiStandIn) {
    // The Linux console's set, which has arrows and a block too.
    const LineDrawing vt100{"++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~",
                            "\x0e", "\x0f", "\x1b)0"};
    // The string in vt100 is a list of pairs, a VT100 line-drawing letter and then the byte that
    // draws it on this terminal; here each letter stands for itself. The default LineDrawing
    // offers no letters, so the second set has to use ASCII throughout.
    const GlyphSet lines(false, vt100), plain(false, LineDrawing{});
    // The expected strings are split after the switch byte because a hex escape takes in every hex
    // digit that follows: joined up, 0Eh and the letter a would be read as the single byte EAh.
    // Single and double lines (C4h and CDh) share the letter q, as the line-drawing set has no
    // double lines.
    struct Case {
        uint8_t code;
        const char *withLines, *withoutLines;
    } cases[] = {
        {'A', "A", "A"},
        {0xC4,
         "\x0e"
         "q"
         "\x0f",
         "-"},
        {0xCD,
         "\x0e"
         "q"
         "\x0f",
         "-"},
        {0xB3,
         "\x0e"
         "x"
         "\x0f",
         "|"},
        {0xC9,
         "\x0e"
         "l"
         "\x0f",
         "+"},
        {0xD9,
         "\x0e"
         "j"
         "\x0f",
         "+"},
        {0xCE,
         "\x0e"
         "n"
         "\x0f",
         "+"},
        {0xB0,
         "\x0e"
         "a"
         "\x0f",
         "#"},
        {0xDB,
         "\x0e"
         "0"
         "\x0f",
         "#"},
        {0xF8,
         "\x0e"
         "f"
         "\x0f",
         "o"},
        {0x1A,
         "\x0e"
         "+"
         "\x0f",
         ">"},
        {0x82, "e", "e"},
        {0x9A, "U", "U"},
        {0xE1, "B", "B"},
        {0x00, " ", " "},
        {0xFF, " ", " "},
        {0x01, "o", "o"},
    };
    // The code is cast to int for the message because a uint8_t would be printed as a character.
    for (const auto& c : cases) {
        EXPECT_EQ(lines.text(c.code), c.withLines) << int(c.code);
        EXPECT_EQ(plain.text(c.code), c.withoutLines) << int(c.code);
    }
    for (int code = 0; code < 256; ++code) {
        for (const GlyphSet* set : {&lines, &plain}) {
            const std::string& text = set->text(static_cast<uint8_t>(code));
            ASSERT_FALSE(text.empty()) << code;
            // Without the cast, a byte above 7Fh would be negative where char is signed and would
            // pass the test.
            for (char ch : text) ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << code;
        }
    }
    // A run of line characters switches once.
    std::string out = "x";
    // Each text brings its own switch on and off, so plain concatenation would switch six times
    // for these three codes. Through append the corner, line and corner come out as l, q, k
    // between one pair of switches.
    for (uint8_t code : {0xDA, 0xC4, 0xBF}) lines.append(out, lines.text(code));
    // An ordinary character after the run must come after the switch off, or the terminal would
    // draw it as the line-drawing symbol for y.
    lines.append(out, lines.text('y'));
    EXPECT_EQ(out,
              "x\x0e"
              "lqk"
              "\x0f"
              "y");
    // This sequence makes the line-drawing set G1, the set that 0Eh switches to; until it has been
    // sent, the switch bytes need not select it.
    EXPECT_EQ(lines.enable(), "\x1b)0");
    // A redefined code shows its plain character.
    GlyphSet redefined(false, vt100);
    // The depicted character, a subscript two, cannot be sent without UTF-8, so the plain one is
    // used.
    redefined.redefine(0x80, UserGlyph{.depicts = 0x2082, .plain = '2'});
    EXPECT_EQ(redefined.text(0x80), "2");
    // An empty optional takes the redefinition back: code 80h is the C with cedilla again, which
    // becomes a bare C in ASCII.
    redefined.redefine(0x80, std::nullopt);
    EXPECT_EQ(redefined.text(0x80), "C");
}

// A terminal the database has no entry for is judged from its name.
TEST(TerminalCaps, WithoutATerminfoEntryTheNameDecides) {
    // A null term stands for an unset TERM. COLORTERM raises a terminal already judged to have
    // colours, but gives none to one without: vt220 stays at None despite truecolor. Mouse and
    // colours are judged apart, as xterm-mono shows.
    struct Case {
        const char* term;
        const char* colorterm;
        ColourDepth colours;
        bool mouse;
    } cases[] = {
        {nullptr, nullptr, ColourDepth::None, false},
        {"dumb", nullptr, ColourDepth::None, false},
        {"vt100", nullptr, ColourDepth::None, false},
        {"vt220", "truecolor", ColourDepth::None, false},
        {"xterm", nullptr, ColourDepth::Ansi16, true},
        {"xterm-256color", nullptr, ColourDepth::Palette256, true},
        {"xterm-256color", "truecolor", ColourDepth::TrueColour, true},
        {"tmux-256color", "24bit", ColourDepth::TrueColour, true},
        {"screen", nullptr, ColourDepth::Ansi16, true},
        {"rxvt-unicode", nullptr, ColourDepth::Ansi16, true},
        {"linux", nullptr, ColourDepth::Ansi16, false},
        {"vt100-color", nullptr, ColourDepth::Ansi16, false},
        {"xterm-mono", nullptr, ColourDepth::None, true},
    };
    for (const auto& c : cases) {
        TerminalCaps caps = JudgeTerminalCaps(c.term, c.colorterm, std::nullopt, true);
        EXPECT_EQ(caps.colours, c.colours) << (c.term ? c.term : "(unset)");
        EXPECT_EQ(caps.mouse, c.mouse) << (c.term ? c.term : "(unset)");
    }
    // With neither COLORTERM nor an entry, the name alone decides the result.
    auto byName = [](const char* term) {
        return JudgeTerminalCaps(term, nullptr, std::nullopt, true);
    };
    EXPECT_TRUE(byName("linux").bellTones);
    for (const char* term : {"xterm-256color", "linux", "kitty"})
        EXPECT_TRUE(byName(term).backColourErase) << term;
    // Where this is false, an erase cannot be relied on to fill with the current background
    // colour.
    for (const char* term : {"tmux-256color", "screen", "dumb", "ansi"})
        EXPECT_FALSE(byName(term).backColourErase) << term;
    // REP only where the family takes it: not GNU screen, nor the console;
    // tmux and a terminal called xterm (maybe an older xterm, or another)
    // for ASCII.
    for (const char* term : {"xterm-kitty", "kitty", "foot"})
        EXPECT_EQ(byName(term).repeats, Repeats::Any) << term;
    for (const char* term : {"tmux-256color", "xterm-256color"})
        EXPECT_EQ(byName(term).repeats, Repeats::Ascii) << term;
    for (const char* term : {"screen", "linux", "rxvt-unicode", "vt100"})
        EXPECT_EQ(byName(term).repeats, Repeats::None) << term;
    EXPECT_FALSE(byName("dumb").cursorAddressing);
    EXPECT_FALSE(byName("linux").alternateScreen);
    EXPECT_TRUE(byName("kitty").alternateScreen);
    // The name alone is enough to get a line-drawing set, with no entry to read it from.
    EXPECT_TRUE(byName("vt100").lines.available());
}

// Debian's own entries (ncurses-base), read through the library.
TEST(TerminalCaps, ClipboardCopiesGoToTheTerminalsThatTakeThem) {
    for (const char* term : {"xterm-256color", "tmux-256color", "screen", "xterm-kitty"})
        EXPECT_TRUE(JudgeTerminalCaps(term, nullptr, std::nullopt, true).clipboard) << term;
    // The clipboard is judged apart from the other abilities: rxvt-unicode has colours and a mouse
    // by its name, yet is refused here.
    for (const char* term : {"linux", "vt100", "dumb", "rxvt-unicode"})
        EXPECT_FALSE(JudgeTerminalCaps(term, nullptr, std::nullopt, true).clipboard) << term;
}

TEST(TerminalCaps, TheTerminfoEntryDecidesWhereThereIsOne) {
    // An entry can overrule what the name alone would give: linux has a mouse here but none in the
    // test by name. For vt100 the entry has no colours, and COLORTERM does not add them.
    struct Case {
        const char* term;
        const char* colorterm;
        ColourDepth colours;
        bool mouse, alternateScreen, cursorVisibility, cursorAddressing, backColourErase;
    } cases[] = {
        // Most xterms: no COLORTERM, yet 256 colours.
        {"xterm-256color", nullptr, ColourDepth::Palette256, true, true, true, true, true},
        {"xterm-256color", "truecolor", ColourDepth::TrueColour, true, true, true, true, true},
        {"tmux-256color", nullptr, ColourDepth::Palette256, true, true, true, true, false},
        {"screen", nullptr, ColourDepth::Ansi16, true, true, true, true, false},
        {"linux", nullptr, ColourDepth::Ansi16, true, false, true, true, true},
        {"vt100", "truecolor", ColourDepth::None, false, false, false, true, false},
        {"xterm-mono", nullptr, ColourDepth::None, true, true, false, true, false},
        {"dumb", nullptr, ColourDepth::None, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        auto entry = LookUpTerminfo(c.term, -1);
        // Stops here because an empty entry would send the judgement back to the name, and many of
        // the rows would then pass without testing the entry at all.
        ASSERT_TRUE(entry) << c.term;
        TerminalCaps caps = JudgeTerminalCaps(c.term, c.colorterm, entry, true);
        EXPECT_EQ(caps.colours, c.colours) << c.term;
        EXPECT_EQ(caps.mouse, c.mouse) << c.term;
        EXPECT_EQ(caps.alternateScreen, c.alternateScreen) << c.term;
        EXPECT_EQ(caps.cursorVisibility, c.cursorVisibility) << c.term;
        EXPECT_EQ(caps.cursorAddressing, c.cursorAddressing) << c.term;
        EXPECT_EQ(caps.backColourErase, c.backColourErase) << c.term;
    }
    // The entry's rep: xterm's has it (ASCII, unless xterm says it is from
    // patch 357 on), screen's and the console's do not; tmux repeats ASCII
    // whatever its entry says, and inside tmux or screen they decide, not
    // TERM.
    for (const auto& [term, repeats] :
         {std::pair{"xterm-256color", Repeats::Ascii}, std::pair{"xterm", Repeats::Ascii},
          std::pair{"tmux-256color", Repeats::Ascii}, std::pair{"screen", Repeats::None},
          std::pair{"linux", Repeats::None}, std::pair{"vt100", Repeats::None}})
        EXPECT_EQ(JudgeTerminalCaps(term, nullptr, LookUpTerminfo(term, -1), true).repeats, repeats)
            << term;
    // 357 is the first version to raise Ascii to Any, and 356 the last that does not. Text without
    // a number, or without the XTerm prefix, leaves the value as it was.
    for (const auto& [version, repeats] :
         {std::pair{"XTerm(357)", Repeats::Any}, std::pair{"XTerm(379)", Repeats::Any},
          std::pair{"XTerm(356)", Repeats::Ascii}, std::pair{"XTerm(", Repeats::Ascii},
          std::pair{"379", Repeats::Ascii}, std::pair{"", Repeats::Ascii}})
        EXPECT_EQ(XtermRepeats(Repeats::Ascii, version), repeats) << version;
    EXPECT_EQ(XtermRepeats(Repeats::Ascii, nullptr), Repeats::Ascii);
    // A new version only lifts Ascii; it does not turn None into a terminal that repeats.
    EXPECT_EQ(XtermRepeats(Repeats::None, "XTerm(379)"), Repeats::None);
    // The second argument is tmux's variable and the third is screen's. Tmux lowers Any to Ascii,
    // and screen lowers it to None.
    EXPECT_EQ(RepeatsInside(Repeats::Any, "/tmp/tmux-0/default,1,0", nullptr), Repeats::Ascii);
    EXPECT_EQ(RepeatsInside(Repeats::Any, nullptr, "1234.pts-0.host"), Repeats::None);
    // Empty variables count as unset; otherwise the screen rule would give None here.
    EXPECT_EQ(RepeatsInside(Repeats::Ascii, "", ""), Repeats::Ascii);
    EXPECT_EQ(RepeatsInside(Repeats::Any, nullptr, nullptr), Repeats::Any);
    const TerminalCaps vt100 =
        JudgeTerminalCaps("vt100", nullptr, LookUpTerminfo("vt100", -1), false);
    EXPECT_EQ(vt100.lines.on, "\x0e");
    EXPECT_EQ(vt100.lines.off, "\x0f");
    // The entry's sequence first makes G0 plain ASCII and then G1 the line-drawing set, so 0Fh
    // returns to ordinary text.
    EXPECT_EQ(vt100.lines.enable, "\x1b(B\x1b)0");
    EXPECT_NE(vt100.lines.chars.find("qq"), std::string::npos);
    EXPECT_FALSE(LookUpTerminfo("no-such-terminal-here", -1));
    EXPECT_FALSE(LookUpTerminfo("", -1));
    EXPECT_FALSE(LookUpTerminfo(nullptr, -1));
    // The flags of 24-bit colour, as xterm-direct and tmux's Tc give them.
    TerminfoEntry direct;
    // The flag lifts a 256-colour entry to 24-bit colour with no help from COLORTERM.
    direct.colours = 256;
    direct.directColour = true;
    EXPECT_EQ(JudgeTerminalCaps("x", nullptr, direct, true).colours, ColourDepth::TrueColour);
    direct.colours = -1;  // no colours at all: the flag alone does not make them
    EXPECT_EQ(JudgeTerminalCaps("x", nullptr, direct, true).colours, ColourDepth::None);
}

// Entries the system may lack, built into a scratch database: the colour
// tier follows max_colors, so 16 or 88 colours are never the 256 palette.
TEST(TerminalCaps, TheColourTierFollowsTheEntrysNumberOfColours) {
    test::TempDir dir;
    struct Case {
        int colours;
        ColourDepth tier;
    } cases[] = {{8, ColourDepth::Ansi16},
                 {16, ColourDepth::Ansi16},
                 {88, ColourDepth::Ansi16},
                 {256, ColourDepth::Palette256}};
    // Each entry is a line of names split by bars, then a line that begins with a tab to continue
    // it. The doubled backslashes leave one for tic, which reads \E as escape.
    std::string source;
    for (const auto& c : cases)
        source += "px-" + std::to_string(c.colours) + "color|scratch entry,\n\tcolors#" +
                  std::to_string(c.colours) +
                  ", pairs#64, cup=\\E[%i%p1%d;%p2%dH, setaf=\\E[3%p1%dm, "
                  "setab=\\E[4%p1%dm,\n";
    dir.write("entries.src", source);
    const std::string tic = "tic -o " + dir.path() + " " + dir.file("entries.src");
    ASSERT_EQ(std::system(tic.c_str()), 0) << tic;
    const char* before = std::getenv("TERMINFO");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards the
    // pointer serves only to tell whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("TERMINFO", dir.path().c_str(), 1);
    for (const auto& c : cases) {
        const std::string term = "px-" + std::to_string(c.colours) + "color";
        auto entry = LookUpTerminfo(term.c_str(), -1);
        ASSERT_TRUE(entry) << term;
        // The raw number is checked before the tier, so 88 must be read as 88 and then still be
        // judged Ansi16.
        EXPECT_EQ(entry->colours, c.colours) << term;
        EXPECT_EQ(JudgeTerminalCaps(term.c_str(), nullptr, entry, true).colours, c.tier) << term;
    }
    // An unset variable is removed again rather than left empty, as the two are not the same to
    // later lookups.
    if (before) {
        setenv("TERMINFO", saved.c_str(), 1);
    } else {
        unsetenv("TERMINFO");
    }
}

// The arguments are LC_ALL, LC_CTYPE and LANG, in that order, and the first that is neither null
// nor empty decides alone. Both spellings, UTF-8 and utf8, are accepted.
TEST(TerminalCaps, TheLocaleSaysWhetherCharactersAreUtf8) {
    EXPECT_TRUE(Utf8Locale(nullptr, nullptr, "en_GB.UTF-8"));
    EXPECT_TRUE(Utf8Locale(nullptr, "C.utf8", "C"));
    EXPECT_FALSE(Utf8Locale("C", "C.UTF-8", "en_GB.UTF-8"));  // LC_ALL rules
    EXPECT_TRUE(Utf8Locale("", "", "de_DE.utf8"));            // empty ones do not count
    EXPECT_FALSE(Utf8Locale(nullptr, nullptr, "de_DE.ISO-8859-1"));
    EXPECT_FALSE(Utf8Locale(nullptr, nullptr, nullptr));  // the POSIX locale
    EXPECT_FALSE(JudgeTerminalCaps("xterm", nullptr, std::nullopt, false).unicode);
}

TEST(Retrace, ModelsSeventyFramesOfFourHundredLines) {
    using namespace retrace;
    EXPECT_NEAR(1e9 / static_cast<double>(kFrameNs), 70.0, 0.2);
    // Rising edges of the signal in one frame: one per drawn line, the last
    // running into the vertical blanking.
    int rises = 0;
    bool last = InRetrace(0);
    int64_t high = 0;
    // A line lasts about 31,800 ns and its blanking about a fifth of that, so samples 100 ns apart
    // cannot miss a pulse.
    const int64_t step = 100;
    for (int64_t t = step; t <= kFrameNs; t += step) {
        bool now = InRetrace(t);
        if (now && !last) ++rises;
        if (now) high += step;
        last = now;
    }
    EXPECT_EQ(rises, 400);
    double blankShare = static_cast<double>(high) / static_cast<double>(kFrameNs);
    // Each of the 400 drawn lines is high for a fifth of its time, and the other 49 of the 449
    // lines throughout: (80 + 49) / 449, about 0.287.
    EXPECT_NEAR(blankShare, (400 * 0.2 + 49) / 449.0, 0.01);
    EXPECT_TRUE(InRetrace(kLineNs * 420));
    EXPECT_FALSE(InRetrace(kLineNs * 10 + 100));
    EXPECT_TRUE(InRetrace(kLineNs * 11 - 100));
}

TEST(Retrace, NextChangeFindsEveryEdgeOfAFrame) {
    using namespace retrace;
    // Walking from change to change meets the same edges as sampling does.
    int rises = 0, changes = 0;
    int64_t t = 0;
    while (t < kFrameNs) {
        int64_t next = NextChange(t);
        // Each step must move forward, or the loop would never end.
        ASSERT_GT(next, t);
        // The old state has to last until the nanosecond before the change, and the next check
        // wants it flipped exactly at the change.
        EXPECT_EQ(InRetrace(next - 1), InRetrace(t)) << t;
        EXPECT_NE(InRetrace(next), InRetrace(t)) << t;
        if (InRetrace(next)) ++rises;
        ++changes;
        t = next;
    }
    EXPECT_EQ(rises, 400);
    // Each of the 400 rises has its fall. The last fall is the end of the frame itself, so the
    // walk lands exactly on the frame length.
    EXPECT_EQ(changes, 800);
    EXPECT_EQ(t, kFrameNs);
}

TEST(StartError, NamesTheFailureAndTheProgram) {
    EXPECT_STREQ(StartError(ENOENT, "BALORNIX.EXE").what(), "File not found (BALORNIX.EXE)");
    EXPECT_STREQ(StartError(EACCES, "/bin").what(), "Permission denied (/bin)");
    // An error number is also mapped to one of the program's own error codes, here for a file the
    // system cannot execute.
    EXPECT_EQ(StartError(ENOEXEC, "X").error(), errors::kBadFileName);
    EXPECT_STREQ(StartError(EMFILE, "/bin/sh").what(), "Too many open files (/bin/sh)");
    // An empty name is shown as a pair of quotes, so the message still has a visible subject.
    EXPECT_EQ(StartError(ENOENT, "").subject(), "\"\"");
}

TEST(RunChild, WaitsAndReportsStatusOrStartFailure) {
    EXPECT_EQ(RunChild({"/bin/sh", "-c", "exit 3"}).status, 3);
    // The shell sends the signal to itself, as $$ is its own process number. Death by a signal is
    // reported the way shells do it, 128 plus the signal: 143 for SIGTERM.
    EXPECT_EQ(RunChild({"/bin/sh", "-c", "kill -TERM $$"}).status, 128 + SIGTERM);
    // A program that could not be started is reported in startError as an errno value, apart from
    // the status of one that ran.
    EXPECT_EQ(RunChild({"/nonexistent/sh", "-c", "true"}).startError, ENOENT);
    EXPECT_EQ(RunChild({"/"}).startError, EACCES);
    EXPECT_EQ(RunChild({""}).startError, ENOENT);
    test::TempDir dir;
    dir.write("plain", "no header\n");
    // Without the execute bit the start would fail with EACCES, and the missing header would not
    // be reached. With it, the system finds no format it knows and answers ENOEXEC, which must
    // come back as it is, with no shell tried on the file.
    chmod(dir.file("plain").c_str(), 0755);
    EXPECT_EQ(RunChild({dir.file("plain")}).startError, ENOEXEC);
    // On success the call would replace the test process itself, so only a failure, which returns
    // the errno value, can be checked here.
    EXPECT_EQ(ExecInPlace({dir.file("missing")}), ENOENT);
}

}  // namespace
}  // namespace portalix
