// The terminal display's pure parts: colours, the frame differ, the notice
// for a small terminal, the page text left behind at the end.
#include "platform/terminal_frame.h"

#include <gtest/gtest.h>

#include "platform/terminal_glyphs.h"
#include "platform/terminal_runs.h"
#include "vt_decoder.h"

namespace portalix {
namespace {

PageBytes BlankPage() {
    PageBytes page;
    for (int i = 0; i < pc::kPageBytes; i += 2) {
        page[i] = ' ';
        page[i + 1] = 0x07;
    }
    return page;
}

// Rows and columns count from 1 and are not checked, so callers keep to 1 to 25 and 1 to 80. Row
// 2, column 1 is cell 80: character at byte 160, attribute at 161.
void Put(PageBytes& page, int row, int column, uint8_t ch, uint8_t attr) {
    int i = (row - 1) * pc::kColumns + (column - 1);
    page[2 * i] = ch;
    page[2 * i + 1] = attr;
}

CursorState Hidden() {
    CursorState c;
    c.visible = false;
    return c;
}

TEST(AttributeSgr, ShowsPcColoursInEachDepth) {
    struct Case {
        // The low four bits are the text colour, the next three the background, the top bit
        // blinking. 0x1F is white on blue: text 15 gives 97, background 1 becomes ANSI 4 and gives
        // 44.
        uint8_t attr;
        ColourDepth depth;
        // Each expected string starts with a reset (0), so it holds whatever was set before.
        // Without colours, brightness becomes bold, blue text an underline, and a brighter
        // background reverse video.
        const char* sgr;
    } cases[] = {
        // ANSI numbers red 1 and blue 4, the PC blue 1 and red 4.
        {0x07, ColourDepth::Ansi16, "\x1b[0;37;40m"},
        {0x1F, ColourDepth::Ansi16, "\x1b[0;97;44m"},
        {0x4E, ColourDepth::Ansi16, "\x1b[0;93;41m"},
        {0x36, ColourDepth::Ansi16, "\x1b[0;33;46m"},
        {0x25, ColourDepth::Ansi16, "\x1b[0;35;42m"},
        {0x8A, ColourDepth::Ansi16, "\x1b[0;92;40;5m"},
        {0xF0, ColourDepth::Ansi16, "\x1b[0;30;47;5m"},
        {0x1F, ColourDepth::TrueColour, "\x1b[0;38;2;255;255;255;48;2;0;0;170m"},
        {0x06, ColourDepth::TrueColour, "\x1b[0;38;2;170;85;0;48;2;0;0;0m"},
        {0x07, ColourDepth::None, "\x1b[0m"},
        {0x0F, ColourDepth::None, "\x1b[0;1m"},
        {0x01, ColourDepth::None, "\x1b[0;4m"},
        {0x70, ColourDepth::None, "\x1b[0;7m"},
        {0x87, ColourDepth::None, "\x1b[0;5m"},
        // Bright blue is underlined as blue is, and bold besides.
        {0x09, ColourDepth::None, "\x1b[0;1;4m"},
        {0x19, ColourDepth::None, "\x1b[0;1;4m"},
        {0x78, ColourDepth::None, "\x1b[0;1;7m"},
        {0x0C, ColourDepth::None, "\x1b[0;1m"},
        // A highlight told apart by colour alone: the darker text on the
        // brighter ground is reversed, the other way round is not.
        {0x30, ColourDepth::None, "\x1b[0;7m"},
        {0x03, ColourDepth::None, "\x1b[0m"},
        {0x4F, ColourDepth::None, "\x1b[0;1m"},
        {0x6E, ColourDepth::None, "\x1b[0;1m"},
        {0x1F, ColourDepth::Palette256, "\x1b[0;38;5;231;48;5;19m"},
        {0x86, ColourDepth::Palette256, "\x1b[0;38;5;130;48;5;16;5m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttributeSgr(c.attr, c.depth), c.sgr) << std::hex << int(c.attr);
}

// Indexed by PC colour number. Entry 6 is brown, with half the green its neighbours' pattern would
// give, so it cannot be worked out from the bits alone.
constexpr uint32_t kVgaPalette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Without colours: reverse video where the background is the brighter
// (luma of the VGA colours).
bool MonoReversed(uint8_t attr) {
    auto luma = [](uint32_t c) {
        return 0.299 * (c >> 16) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
    };
    // The background has three bits, the text four. For 0x30, cyan has a luma of about 119 against
    // 0 for black, so it is reversed. Equal lumas, as in 0x00, are not.
    return luma(kVgaPalette[(attr >> 4) & 7]) > luma(kVgaPalette[attr & 15]);
}

// Each PC colour as the palette entry nearest to it, found by trying all
// the fixed entries; the first sixteen are never used.
TEST(AttributeSgr, The256ColourTierUsesTheNearestFixedEntry) {
    const auto& pc = kVgaPalette;
    // Entries 16 to 231 are a cube of six levels a channel, 232 to 255 greys in steps of ten from
    // 8. Entry 130 is 114 into the cube: 114 / 36 = 3, 19 % 6 = 1, 114 % 6 = 0, which gives 175,
    // 95, 0, the nearest to brown's 170, 85, 0.
    auto entry = [](int n, int channel) {
        const int levels[6] = {0, 95, 135, 175, 215, 255};
        if (n >= 232) return 8 + 10 * (n - 232);
        const int i = n - 16;
        return levels[channel == 0 ? i / 36 : channel == 1 ? i / 6 % 6 : i % 6];
    };
    for (int colour = 0; colour < 16; ++colour) {
        int best = -1;
        long bestDistance = 1L << 40;
        for (int n = 16; n < 256; ++n) {
            long d = 0;
            for (int ch = 0; ch < 3; ++ch) {
                // The shifts are 16, 8 and 0, which take red, green and blue in turn. The signed
                // cast keeps the difference from wrapping when the entry is the darker.
                const long diff =
                    entry(n, ch) - static_cast<long>(pc[colour] >> (16 - 8 * ch) & 0xFF);
                d += diff * diff;
            }
            // Strictly less, so of two entries equally near the lower number stays.
            if (d < bestDistance) best = n, bestDistance = d;
        }
        const std::string sgr = AttributeSgr(static_cast<uint8_t>(colour), ColourDepth::Palette256);
        // The colour number alone is an attribute with a black background and no blinking. Cutting
        // at ";48" leaves the text colour to compare.
        EXPECT_EQ(sgr.substr(0, sgr.find(";48")), "\x1b[0;38;5;" + std::to_string(best)) << colour;
    }
}

TEST(AttributeChange, SendsOnlyWhatDiffersOrTheWholeWhenShorter) {
    struct Case {
        // Wider than an attribute so that -1 can stand for a terminal whose colours are not known.
        // Then nothing can be left out and the whole selection is sent.
        int from;
        uint8_t to;
        ColourDepth depth;
        // Leaving bold takes five bytes as code 22 but four as a full reset, which is why the
        // reset wins from 0x0F to 0x07. In 16 colours, ending a blink with 25 is shorter than
        // naming both colours again.
        const char* sgr;
    } cases[] = {
        {-1, 0x1E, ColourDepth::Ansi16, "\x1b[0;93;44m"},
        {0x1E, 0x1E, ColourDepth::Ansi16, ""},
        {0x07, 0x1E, ColourDepth::Ansi16, "\x1b[93;44m"},
        {0x1E, 0x17, ColourDepth::Ansi16, "\x1b[37m"},
        {0x1E, 0x9E, ColourDepth::Ansi16, "\x1b[5m"},
        {0x9E, 0x1E, ColourDepth::Ansi16, "\x1b[25m"},
        {0x1F, 0x4F, ColourDepth::TrueColour, "\x1b[48;2;170;0;0m"},
        {0x07, 0x0F, ColourDepth::None, "\x1b[1m"},
        {0x0F, 0x07, ColourDepth::None, "\x1b[0m"},  // shorter than 22
        {0x70, 0x07, ColourDepth::None, "\x1b[0m"},
        {0x07, 0x00, ColourDepth::None, ""},  // both plain
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttributeChange(c.from, c.to, c.depth), c.sgr)
            << std::hex << c.from << " " << int(c.to);
}

TEST(CursorMove, TakesTheShortestWay) {
    // Where the cursor stands once column 80 has been written: still on that row, with the wrap
    // pending. It is a place of its own because moves counted from column 80 would not be certain
    // to fit.
    constexpr int kPast = CursorPlace::kPastLastColumn;
    struct Case {
        // A from of 0, 0 means the place is unknown, so only absolute moves will do. Otherwise the
        // byte count decides: two backspaces beat a four-byte move left, but five of them do not.
        CursorPlace from, to;
        const char* bytes;
    } cases[] = {
        {{5, 10}, {5, 10}, ""},
        {{0, 0}, {5, 10}, "\x1b[5;10H"},
        {{0, 0}, {1, 1}, "\x1b[H"},
        {{0, 0}, {7, 1}, "\x1b[7H"},
        {{5, 10}, {5, 11}, "\x1b[C"},
        {{5, 10}, {5, 30}, "\x1b[30G"},
        {{5, 10}, {5, 8}, "\b\b"},
        {{5, 30}, {5, 10}, "\x1b[10G"},
        {{5, 30}, {5, 25}, "\x1b[5D"},
        {{5, 10}, {5, 1}, "\r"},
        {{5, 10}, {6, 10}, "\n"},
        {{5, 10}, {6, 1}, "\n\r"},
        {{5, kPast}, {6, 1}, "\r\n"},
        {{5, kPast}, {5, 80}, "\r\x1b[79C"},
        {{5, kPast}, {9, 37}, "\x1b[9;37H"},
        {{20, 5}, {3, 5}, "\x1b[17A"},
        {{20, 5}, {1, 1}, "\x1b[H"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CursorMove(c.from, c.to), c.bytes)
            << c.from.row << "," << c.from.column << " to " << c.to.row << "," << c.to.column;
}

// One renderer and one page serve a whole test. The renderer remembers the last frame, the colours
// set and the cursor's place, so each expected string depends on the draws before it and their
// order matters.
class FrameRendererTest : public ::testing::Test {
  protected:
    // The second argument says that the terminal erases in the current background colour, which
    // lets blanks be drawn with clears.
    FrameRenderer renderer{ColourDepth::Ansi16, true};
    PageBytes page = BlankPage();
    std::string draw(int rows = 25, int columns = 80, CursorState cursor = Hidden(),
                     std::optional<CellPosition> pointer = std::nullopt) {
        // Returns just the bytes that bring the terminal from the last frame to this one; an
        // unchanged page gives an empty string.
        return renderer.render(page, cursor, pointer, PageGeometry::Of(rows, columns));
    }
};

TEST_F(FrameRendererTest, FirstFrameClearsInTheCommonestBlank) {
    EXPECT_EQ(draw(), "\x1b[0;37;40m\x1b[2J\x1b[?25l");
    EXPECT_EQ(draw(), "");
    // A page of another colour: a clear in that colour, then the rest.
    renderer.invalidate();
    for (int i = 0; i < pc::kPageBytes; i += 2) page[i + 1] = 0x17;
    Put(page, 3, 3, 'x', 0x1E);
    // Most of the page is blank in 0x17, so the clear uses that. The x shares its blue background
    // and needs only the new text colour, 93.
    EXPECT_EQ(draw(), "\x1b[0;37;44m\x1b[2J\x1b[3;3H\x1b[93mx\x1b[?25l");
}

TEST_F(FrameRendererTest, SendsOnlyTheChangedCells) {
    // The first draw sends the clear and the whole page; the strings below hold only because that
    // is out of the way.
    draw();
    Put(page, 5, 10, 'A', 0x07);
    EXPECT_EQ(draw(), "\x1b[5;10HA");
    Put(page, 5, 11, 'B', 0x1E);
    Put(page, 5, 12, 'C', 0x1E);
    EXPECT_EQ(draw(), "\x1b[93;44mBC");  // the cursor already stands there
    // After the C in column 12 the cursor stands in column 13, so column 20 is seven to the right.
    Put(page, 5, 20, 0xB0, 0x1E);
    EXPECT_EQ(draw(), "\x1b[7C\xe2\x96\x91");
    Put(page, 1, 1, 1, 0x1E);
    EXPECT_EQ(draw(), "\x1b[H\xe2\x98\xba");
    // Two changes with a short gap of the same colour: written through.
    Put(page, 1, 3, 'x', 0x1E);
    Put(page, 1, 2, ' ', 0x1E);
    Put(page, 1, 5, 'y', 0x1E);
    Put(page, 1, 4, 'z', 0x1E);
    EXPECT_EQ(draw(), " xzy");
}

TEST_F(FrameRendererTest, ClearsToAColourInAFewBytes) {
    draw();
    Put(page, 12, 40, 'A', 0x07);
    draw();
    for (int i = 0; i < pc::kPageBytes; i += 2) page[i] = ' ', page[i + 1] = 0x4E;
    std::string out = draw();
    // Writing the 2000 cells would take at least 2000 bytes; a colour change and a clear do it in
    // a handful.
    EXPECT_LT(out.size(), 20u) << out;
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
}

TEST_F(FrameRendererTest, ErasesRunsOfBlanks) {
    for (int c = 1; c <= 80; ++c) Put(page, 4, c, 'a', 0x1E);
    // Row 4 is now written to its end, which leaves the cursor past the last column. That is why
    // the next string begins with a carriage return and then moves 29 to the right, to column 30.
    draw();
    // The tail of a row: erased to the end of the line.
    for (int c = 30; c <= 80; ++c) Put(page, 4, c, ' ', 0x17);
    EXPECT_EQ(draw(), "\r\x1b[29C\x1b[37m\x1b[K");
    // A run inside a row: erased by count.
    for (int c = 5; c <= 20; ++c) Put(page, 4, c, ' ', 0x17);
    // Erasing to the end of the line left the cursor in column 30 and the colours at 0x17, so no
    // colour is sent. Columns 5 to 20 are 16 cells, and erasing by count does not move the cursor.
    EXPECT_EQ(draw(), "\x1b[5G\x1b[16X");
}

TEST_F(FrameRendererTest, AfterTheLastColumnGoesOnWithACarriageReturn) {
    draw();
    Put(page, 3, 80, 'x', 0x07);
    Put(page, 4, 1, 'y', 0x07);
    // The x leaves the cursor past column 80, so the return and line feed are two bytes to the
    // start of row 4 instead of an absolute move.
    EXPECT_EQ(draw(), "\x1b[3;80Hx\r\ny");
}

TEST_F(FrameRendererTest, ShowsCursorAndPointer) {
    draw();
    CursorState cursor;
    cursor.row = 7;
    cursor.column = 3;
    // The cursor is put in its place before it is shown, so it does not appear somewhere else
    // first.
    EXPECT_EQ(draw(25, 80, cursor), "\x1b[7;3H\x1b[?25h");
    EXPECT_EQ(draw(25, 80, cursor), "");  // no show or hide again
    EXPECT_EQ(draw(25, 80, Hidden()), "\x1b[?25l");
    // The pointer inverts the cell's colours on the terminal only.
    EXPECT_EQ(draw(25, 80, Hidden(), CellPosition{2, 2}), "\x1b[5A\b\x1b[30;47m ");
    // Cell 2, 2 has index 80 + 1 = 81. Its attribute in the page is unchanged, so the next draw
    // without a pointer can put the true colours back.
    EXPECT_EQ(page[2 * 81 + 1], 0x07);
    EXPECT_EQ(draw(), "\b\x1b[37;40m ");
}

TEST_F(FrameRendererTest, ACursorThatCannotBeHiddenIsNeverToldTo) {
    renderer.setCursorSwitchable(false);
    renderer.tookTerminal();
    CursorState shown{3, 4, true};
    // The text searched for is the common start of the show and hide sequences, so neither may be
    // sent.
    EXPECT_EQ(draw(25, 80, shown).find("\x1b[?25"), std::string::npos);
    EXPECT_EQ(draw(25, 80, Hidden()).find("\x1b[?25"), std::string::npos);
}

TEST_F(FrameRendererTest, SmallTerminalGetsANoticeUntilResized) {
    // The notice takes columns before rows, as it prints them, while draw takes rows first.
    EXPECT_EQ(TooSmallNotice(80, 25, 60, 20), "Terminal too small: needs 80x25, has 60x20");
    draw();
    std::string notice = draw(20, 60);
    EXPECT_NE(notice.find("\x1b[2J"), std::string::npos);
    // The notice has 42 characters: (60 - 42) / 2 leaves 9 columns before it, so it starts in
    // column 10, on row 20 / 2 = 10.
    EXPECT_NE(notice.find("\x1b[10;10HTerminal too small: needs 80x25, has 60x20"),
              std::string::npos);
    // A change to the page sends nothing while the notice stands; the Z appears once the terminal
    // is large enough and the page is painted again.
    Put(page, 1, 1, 'Z', 0x07);
    EXPECT_EQ(draw(20, 60), "");
    EXPECT_NE(draw(24, 80).find("has 80x24"), std::string::npos);
    // Larger than the page: nothing erased beyond it.
    std::string repaint = draw(30, 100);
    EXPECT_EQ(repaint.find("\x1b[K"), std::string::npos);
    EXPECT_NE(repaint.find('Z'), std::string::npos);
}

TEST_F(FrameRendererTest, NoticeIsCutToANarrowTerminal) {
    std::string notice = draw(10, 10);
    // Ten columns hold "Terminal t" and no more. With no room to centre it, the notice starts in
    // column 1, which the move to row 5 leaves out.
    EXPECT_NE(notice.find("\x1b[5HTerminal t"), std::string::npos);
    EXPECT_EQ(notice.find("Terminal to"), std::string::npos);
}

TEST_F(FrameRendererTest, InvalidateRepaintsEverything) {
    Put(page, 2, 2, 'q', 0x07);
    draw();
    renderer.invalidate();
    std::string out = draw();
    // rfind from position 0 tests for a prefix: the repaint must open with a full colour selection
    // and a clear, because nothing on the terminal can be relied on.
    EXPECT_EQ(out.rfind("\x1b[0;37;40m\x1b[2J", 0), 0u);
    EXPECT_NE(out.find('q'), std::string::npos);
}

// Pages in turn, replayed through a terminal model: the screen shows each
// as the PC would, whatever ways of drawing the renderer picks.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The character a terminal shows for the UTF-8 of one glyph.
uint32_t CodePoint(const std::string& utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the lead byte. For E2 95 90 the length is 3 and E2 & 0F is
    // 2; adding six bits from each following byte gives 0x95 and then 0x2550, the double line.
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length && i < utf8.size(); ++i)
        code = code << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return code;
}

// A failed ASSERT returns from this helper only. Callers that must stop as well ask
// HasFatalFailure afterwards.
void ExpectAtRest(const vt::VtDecoder& screen) {
    ASSERT_EQ(screen.faults, std::vector<std::string>{});
    ASSERT_TRUE(screen.atRest());
}

void ExpectShows(const vt::VtDecoder& screen, PageMemory page, ColourDepth depth, int frame,
                 const PageGeometry& g) {
    for (int r = 1; r <= g.rows; ++r) {
        for (int c = 1; c <= g.columns; ++c) {
            // The offsets turn a place on the terminal into one on the page. With a row offset of
            // 3, terminal row 4 is page row 1, and rows 1 to 3 are surround.
            const int pageRow = r - g.rowOffset, pageColumn = c - g.columnOffset;
            const bool onPage = WholePage(g.page).contains(pageRow, pageColumn);
            // Means nothing outside the page, where it can be negative; both uses below test
            // onPage first.
            const int cell = (pageRow - 1) * g.page.columns + pageColumn - 1;
            const uint8_t ch = onPage ? page[2 * cell] : ' ';
            // Around the page: the surround, blanks on black.
            const uint8_t attr = onPage ? page[2 * cell + 1] : 0x07;
            const vt::Cell& got = screen.at(r, c);
            SCOPED_TRACE(::testing::Message() << "frame " << frame << " cell " << r << "," << c
                                              << " code " << int(ch) << " attr " << int(attr));
            // Without colours, black on black cannot be shown as such, so it must come out blank.
            // The mask leaves out blinking and brightness, so 0x08 and 0x80 count as black too.
            const bool invisible = depth == ColourDepth::None && (attr & 0x77) == 0;
            const bool blank = ch == 0 || ch == ' ' || invisible;
            ASSERT_EQ(got.glyph, blank ? uint32_t{' '} : CodePoint(GlyphUtf8(ch)));
            const bool blinks = (got.flags & vt::kBlink) != 0;
            if (depth == ColourDepth::Ansi16) {
                // PC colours have blue in bit 0 and red in bit 2, ANSI the other way round: PC 3,
                // blue and green, becomes ANSI 6.
                const int bg = kAnsiOfPc[(attr >> 4) & 7];
                ASSERT_EQ(got.background, bg);
                // An erased cell and a written blank look alike whatever the text colour, so for
                // blanks only the background is compared.
                if (blank) continue;
                ASSERT_EQ(got.foreground, kAnsiOfPc[attr & 7] + (attr & 8));
                ASSERT_EQ(blinks, (attr & 0x80) != 0);
            } else {
                const bool reverse = MonoReversed(attr);
                const bool underline = !reverse && (attr & 7) == 1;
                ASSERT_EQ((got.flags & vt::kReverse) != 0, reverse);
                ASSERT_EQ((got.flags & vt::kUnderline) != 0, underline);
                // Reverse and underline show on a blank and are checked above; bold and blinking
                // do not, so the renderer may leave them as they are.
                if (blank) continue;
                ASSERT_EQ((got.flags & vt::kBold) != 0, (attr & 8) != 0);
                ASSERT_EQ(blinks, (attr & 0x80) != 0);
            }
        }
    }
}

TEST(FrameRendererReplay, TheTerminalShowsEveryPage) {
    struct Setting {
        ColourDepth depth;
        int rows, columns;
        PageSize size = {};
        bool backColourErase = true;
        Repeats repeats = Repeats::None;
    } settings[] = {{ColourDepth::Ansi16, 25, 80},
                    {ColourDepth::Ansi16, 30, 100},
                    {ColourDepth::Ansi16, 26, 81},
                    {ColourDepth::None, 25, 80},
                    {ColourDepth::None, 31, 93},
                    // Pages as large as the terminal, and one on a larger terminal.
                    {ColourDepth::Ansi16, 50, 200, {50, 200}},
                    {ColourDepth::Ansi16, 64, 255, {64, 255}},
                    {ColourDepth::None, 45, 133, {40, 120}},
                    // Terminals that repeat a character, and without erasing
                    // in the background colour (blanks are written).
                    {ColourDepth::Ansi16, 25, 80, {}, true, Repeats::Any},
                    {ColourDepth::Ansi16, 26, 81, {}, false, Repeats::Any},
                    {ColourDepth::Ansi16, 25, 80, {}, false, Repeats::Ascii},
                    {ColourDepth::None, 25, 80, {}, false, Repeats::Any},
                    {ColourDepth::Ansi16, 50, 200, {50, 200}, false, Repeats::Any}};
    for (const auto& setting : settings) {
        SCOPED_TRACE(::testing::Message() << setting.rows << "x" << setting.columns << " repeats "
                                          << static_cast<int>(setting.repeats));
        FrameRenderer renderer(setting.depth, setting.backColourErase);
        renderer.setRepeats(setting.repeats);
        vt::VtDecoder screen(setting.rows, setting.columns);
        const PageSize size = setting.size;
        const PageGeometry geometry =
            PageGeometry::Of(setting.rows, setting.columns, WholePage(size), size);
        std::vector<uint8_t> page(static_cast<size_t>(size.bytes()));
        for (size_t i = 0; i < page.size(); i += 2) page[i] = ' ', page[i + 1] = 0x07;
        // A fixed seed for every setting, so a failure comes back in the same frame on the next
        // run.
        uint32_t seed = 12345;
        auto random = [&](uint32_t n) {
            // Unsigned arithmetic wraps by definition here. The low eight bits are dropped because
            // in such a generator they repeat after few steps.
            seed = seed * 1103515245 + 12345;
            return (seed >> 8) % n;
        };
        const uint8_t attrs[] = {0x07, 0x17, 0x1E, 0x4E, 0x70, 0x01, 0x00, 0x8F, 0x30, 0x03};
        for (int frame = 0; frame < 60; ++frame) {
            // Now and then most of the page in one colour, otherwise runs
            // of text, of blanks and of one character here and there.
            if (frame % 7 == 3) {
                const uint8_t a = attrs[random(10)];
                for (size_t i = 0; i < page.size(); i += 2) page[i] = ' ', page[i + 1] = a;
            }
            for (int run = random(30); run > 0; --run) {
                // A run may start in any cell and goes on over row ends, so drawing across the
                // last column is covered too; the end of the page stops it.
                int at = static_cast<int>(random(static_cast<uint32_t>(size.cells())));
                const int length = static_cast<int>(random(90));
                const bool blanks = random(2) == 0;
                const uint8_t a = attrs[random(10)];
                // Odd frames use one character for a whole run, which gives the renderer something
                // to repeat; -1 means a new character for each cell.
                const int same = frame % 2 ? static_cast<int>(random(256)) : -1;
                for (int k = 0; k < length && at < size.cells(); ++k, ++at) {
                    // Code 0 and the space are mixed because both are drawn as blanks and should
                    // be joined into one run.
                    page[2 * at] = blanks      ? (random(2) ? ' ' : 0)
                                   : same >= 0 ? static_cast<uint8_t>(same)
                                               : static_cast<uint8_t>(random(256));
                    page[2 * at + 1] = a;
                }
            }
            // The model keeps its screen from frame to frame and gets only the differences, so a
            // cell the renderer wrongly skips stays stale and is found below.
            screen.feed(renderer.render(page, Hidden(), std::nullopt, geometry));
            ExpectAtRest(screen);
            if (HasFatalFailure()) return;
            ExpectShows(screen, page, setting.depth, frame, geometry);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(RepeatedRun, OneCharacterAndACountWhereThatIsShorter) {
    const auto any = Repeats::Any, ascii = Repeats::Ascii, none = Repeats::None;
    struct Case {
        const char* text;
        // The whole length of the run. The sequence repeats the character already written, so 26
        // becomes one character and a count of 25.
        int count;
        Repeats repeats;
        // No value means that the run is to be written out in full, also when both ways are
        // equally long: five x take five bytes, and so does x with a count of 4.
        std::optional<std::string> run;
    } cases[] = {
        {"\xe2\x95\x90", 26, any, "\xe2\x95\x90\x1b[25b"},
        {"\xe2\x94\x80", 3, any, "\xe2\x94\x80\x1b[2b"},
        {"\xe2\x94\x80", 2, any, std::nullopt},  // six bytes either way
        {"x", 5, any, std::nullopt},             // five bytes either way
        {"x", 6, any, "x\x1b[5b"},
        {" ", 11, ascii, " \x1b[10b"},
        {"\xe2\x94\x80", 1, any, std::nullopt},
        {"\xe2\x95\x90", 26, ascii, std::nullopt},
        {" ", 11, none, std::nullopt},
        // A line-drawing switch, two characters, a control, a cut sequence.
        {"\x1b(0q\x1b(B", 40, any, std::nullopt},
        {"ab", 10, any, std::nullopt},
        {"\x7f", 10, any, std::nullopt},
        {"\xc2\x9b", 10, any, std::nullopt},
        {"\xe2\x94", 10, any, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RepeatedRun(c.text, c.count, c.repeats), c.run)
            << c.text << " x" << c.count << " " << static_cast<int>(c.repeats);
}

// A frame of rule, box lines and blanks, drawn for a terminal that repeats
// and for one that does not, then recoloured as a highlight moves.
TEST(FrameRendererRepeat, RunsAreRepeatedOnlyForATerminalThatTakesIt) {
    PageBytes page = BlankPage();
    for (int c = 10; c <= 35; ++c) Put(page, 5, c, 0xCD, 0x4F);  // ═
    Put(page, 6, 10, 0xDA, 0x70);                                // ┌────────┐
    for (int c = 11; c <= 18; ++c) Put(page, 6, c, 0xC4, 0x70);
    Put(page, 6, 19, 0xBF, 0x70);
    for (int c = 20; c <= 29; ++c) Put(page, 6, c, ' ', 0x4F);
    Put(page, 6, 30, 0xB3, 0x4F);
    const std::string rule = "\xe2\x95\x90", line = "\xe2\x94\x80";
    auto copies = [](const std::string& text, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += text;
        return s;
    };
    for (bool backColourErase : {true, false}) {
        for (bool repeats : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "erase " << backColourErase << " repeats " << repeats);
            FrameRenderer renderer(ColourDepth::Ansi16, backColourErase);
            // Set before the first frame, so that one is already drawn with or without repeats.
            renderer.setRepeats(repeats ? Repeats::Any : Repeats::None);
            vt::VtDecoder screen;
            const PageGeometry g = PageGeometry::Of(25, 80);
            // Drawn, and the terminal shows the page.
            auto drawn = [&](int frame) {
                // Every frame is also replayed and compared in full, so a shorter string that
                // draws the wrong thing does not pass.
                const std::string out = renderer.render(page, Hidden(), std::nullopt, g);
                screen.feed(out);
                ExpectAtRest(screen);
                ExpectShows(screen, page, ColourDepth::Ansi16, frame, g);
                return out;
            };
            const std::string first = drawn(0);
            EXPECT_EQ(first.find(rule + "\x1b[25b") != std::string::npos, repeats);
            EXPECT_EQ(first.find(copies(rule, 26)) != std::string::npos, !repeats);
            // The line runs over columns 11 to 18: one character and seven repeats.
            EXPECT_EQ(first.find(line + "\x1b[7b") != std::string::npos, repeats);
            // Ten blanks between two drawn cells: erased and moved past, or,
            // one byte shorter, a blank repeated.
            EXPECT_EQ(first.find(" \x1b[9b") != std::string::npos, repeats);
            // Only the colours change: the run is sent again, repeated.
            for (int c = 10; c <= 19; ++c) page[2 * (5 * 80 + c - 1) + 1] = 0x4F;
            const std::string moved = drawn(1);
            EXPECT_EQ(moved.find(line + "\x1b[7b") != std::string::npos, repeats);
            EXPECT_EQ(moved.find(copies(line, 8)) != std::string::npos, !repeats);
            // The page is shared by the four passes, while renderer and screen are new in each.
            // The highlight is put back so that every pass starts from the same page.
            for (int c = 10; c <= 19; ++c) page[2 * (5 * 80 + c - 1) + 1] = 0x70;
        }
    }
}

// The colour selections in `out`.
int Selections(const std::string& out) {
    int n = 0;
    for (size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
        // Skips the parameters to reach the letter that says what the sequence does. For a private
        // one such as hiding the cursor the search stops at the question mark, and it is not
        // counted.
        size_t end = out.find_first_not_of("0123456789;", at + 2);
        if (end != std::string::npos && out[end] == 'm') ++n;
    }
    return n;
}

// Two framed buttons trading the highlight: each button's cells in turn,
// one colour change for all, rather than two a row.
TEST(FrameRendererColours, AColoursCellsAreDrawnTogetherWhereThatIsShorter) {
    PageBytes page = BlankPage();
    // Three rows of ten cells: lines above and below, and a middle row of x between two uprights.
    auto button = [&](int left, uint8_t attr) {
        for (int r = 10; r <= 12; ++r)
            for (int c = left; c < left + 10; ++c)
                Put(page, r, c, r == 11 ? (c == left || c == left + 9 ? 0xB3 : 'x') : 0xC4, attr);
    };
    FrameRenderer renderer(ColourDepth::Ansi16, true);
    renderer.setRepeats(Repeats::Any);
    vt::VtDecoder screen;
    const PageGeometry g = PageGeometry::Of(25, 80);
    for (int frame = 0; frame < 3; ++frame) {
        button(20, frame % 2 ? 0x40 : 0x70);
        button(36, frame % 2 ? 0x70 : 0x40);
        const std::string out = renderer.render(page, Hidden(), std::nullopt, g);
        screen.feed(out);
        ExpectAtRest(screen);
        ExpectShows(screen, page, ColourDepth::Ansi16, frame, g);
        // The first frame also clears the page and sets its colours, so it is not counted. After
        // it the terminal still has one button's colour from the frame before; drawing all cells
        // of that colour first leaves one change for the rest.
        if (frame > 0) {
            EXPECT_EQ(Selections(out), 1) << frame;
        }
    }
}

TEST(FrameRendererMono, DrawsInvisibleAttributesAsBlanks) {
    FrameRenderer renderer(ColourDepth::None, false);
    PageBytes page = BlankPage();
    // Black on black: the S is in the page but must not be readable on a terminal without colours.
    Put(page, 1, 1, 'S', 0x00);
    Put(page, 1, 2, 'T', 0x0F);
    std::string out = renderer.render(page, Hidden(), std::nullopt, PageGeometry::Of(25, 80));
    EXPECT_EQ(out.find('S'), std::string::npos);
    EXPECT_NE(out.find("\x1b[1mT"), std::string::npos);
}

TEST(FrameRendererNoErase, WithoutBackColourEraseBlanksAreWritten) {
    FrameRenderer renderer(ColourDepth::Ansi16, false);
    PageBytes page = BlankPage();
    for (int i = 0; i < pc::kPageBytes; i += 2) page[i + 1] = 0x17;
    std::string out = renderer.render(page, Hidden(), std::nullopt, PageGeometry::Of(25, 80));
    EXPECT_EQ(out.find("\x1b[K"), std::string::npos);
    EXPECT_EQ(out.find('X'), std::string::npos);
    // 25 rows of 80, each blank written exactly once; leaving any to an erase would give them the
    // wrong background on such a terminal.
    EXPECT_EQ(std::count(out.begin(), out.end(), ' '), 2000);
}

TEST(PageGeometry, CentresThePageAndKeepsWhatIsNeededInView) {
    const PageArea box{8, 25, 17, 55};  // 10 rows, 31 columns
    struct Case {
        int rows, columns;
        PageArea needed;
        bool fits;
        // What is added to a page position to get the terminal's: (31 - 25) / 2 = 3 on a taller
        // terminal, and with one row to spare 0. A negative offset scrolls: at -7, page row 8 is
        // on the terminal's first row.
        int rowOffset, columnOffset;
        // The part of the page that can be seen, both ends included. In a 9 by 40 view the offsets
        // -7 and -20 give rows 8 to 16 and columns 21 to 60, one row short of the box, so it does
        // not fit.
        PageArea inView;
    } cases[] = {
        {25, 80, {}, true, 0, 0, {}},
        {31, 100, {}, true, 3, 10, {}},
        {26, 81, {}, true, 0, 0, {}},
        {24, 80, {}, false, 0, 0, {1, 1, 24, 80}},
        {24, 80, box, true, -1, 0, {2, 1, 25, 80}},
        {10, 31, box, true, -7, -24, box},
        {9, 40, box, false, -7, -20, {8, 21, 16, 60}},
        {50, 160, box, true, 12, 40, {}},
        // A box near the corner comes into view before the centre does.
        {12, 40, {1, 1, 10, 30}, true, 0, 0, {1, 1, 12, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << "x" << c.columns);
        const PageGeometry g = PageGeometry::Of(c.rows, c.columns, c.needed);
        EXPECT_EQ(g.fits, c.fits);
        EXPECT_EQ(g.rowOffset, c.rowOffset);
        EXPECT_EQ(g.columnOffset, c.columnOffset);
        EXPECT_EQ(g.inView, c.inView);
    }
}

TEST(PageGeometry, TheDrawnAreaIsWhatDiffersFromTheBackdrop) {
    PageBytes page = BlankPage();
    for (int i = 0; i < pc::kPageBytes; i += 2) page[i + 1] = 0x17;
    // With nothing drawn the area is one cell in the middle of the page, so a view built around it
    // is centred.
    EXPECT_EQ(DrawnArea(page, 0x17), (PageArea{13, 40, 13, 40}));
    Put(page, 5, 70, ' ', 0x70);
    Put(page, 9, 12, 'x', 0x17);
    // A blank in another colour counts as drawn, and so does a character in the backdrop's colour.
    // The area spans both, though neither stands in a corner of it.
    EXPECT_EQ(DrawnArea(page, 0x17), (PageArea{5, 12, 9, 70}));
}

TEST(FrameRendererSizes, ASmallerTerminalShowsThePartInViewAndALargerOneTheSurround) {
    for (bool erase : {true, false}) {
        for (auto [rows, columns] : {std::pair{24, 80}, {12, 40}, {40, 130}, {20, 60}}) {
            SCOPED_TRACE(::testing::Message() << rows << "x" << columns << " erase " << erase);
            // The third argument is the attribute of the backdrop, which also fills the surround;
            // the cells outside the page are expected in its blue below.
            FrameRenderer renderer(ColourDepth::Ansi16, erase, 0x17);
            vt::VtDecoder screen(rows, columns);
            PageBytes page = BlankPage();
            for (int i = 0; i < pc::kPageBytes; i += 2) page[i + 1] = 0x17;
            for (int r = 9; r <= 16; ++r)
                for (int c = 26; c <= 54; ++c) Put(page, r, c, 'a' + (r + c) % 26, 0x4E);
            // Only the box is asked for, 8 rows by 29 columns, so even the 12 by 40 terminal is
            // large enough. The geometry is worked out once and stays, as later changes fall
            // inside the box.
            const PageGeometry g = PageGeometry::Of(rows, columns, DrawnArea(page, 0x17));
            ASSERT_TRUE(g.fits);
            for (int frame = 0; frame < 3; ++frame) {
                screen.feed(renderer.render(page, Hidden(), std::nullopt, g));
                ExpectAtRest(screen);
                if (HasFatalFailure()) return;
                for (int r = 1; r <= rows; ++r) {
                    for (int c = 1; c <= columns; ++c) {
                        const int pageRow = r - g.rowOffset, pageColumn = c - g.columnOffset;
                        const bool onPage = PageArea{}.contains(pageRow, pageColumn);
                        // The index is -1 outside the page; the lines below test onPage before
                        // they use it.
                        const int i = onPage ? 2 * ((pageRow - 1) * 80 + pageColumn - 1) : -1;
                        const uint32_t glyph =
                            onPage && page[i] != ' ' ? CodePoint(GlyphUtf8(page[i])) : ' ';
                        const int bg = onPage && page[i + 1] == 0x4E ? 1 : 4;  // red or blue
                        ASSERT_EQ(screen.at(r, c).glyph, glyph) << r << "," << c;
                        ASSERT_EQ(screen.at(r, c).background, bg) << r << "," << c;
                    }
                }
                // The box moves on by a cell each frame.
                Put(page, 9 + frame, 26 + frame, '#', 0x4E);
            }
        }
    }
}

TEST(PageText, KeepsTheRowsBetweenTheFirstAndLastWithText) {
    PageBytes page = BlankPage();
    EXPECT_EQ(PageText(page), "");
    const char* line = "Hello";
    for (int i = 0; line[i]; ++i) Put(page, 5, 15 + i, line[i], 0x07);
    Put(page, 9, 1, 1, 0x07);
    // Code 0 counts as blank, so nothing follows the face in row 9: blanks at the end of a row are
    // dropped, those before its text are kept.
    Put(page, 9, 2, 0, 0x07);
    // The row between the others has its one block in column 80, so 79 blanks come before it. Rows
    // 6 and 8 are empty but stay as line ends, being inside the range.
    Put(page, 7, 80, 0xDB, 0x70);
    EXPECT_EQ(PageText(page), std::string(14, ' ') + "Hello\n\n" + std::string(79, ' ') +
                                  "\xe2\x96\x88\n\n\xe2\x98\xba\n");
}

}  // namespace
}  // namespace portalix
