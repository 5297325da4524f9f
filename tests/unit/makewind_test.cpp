/*
 * Draws windows with MAKEWIND on simulated machines and compares the text page with expected
 * characters and attributes. A request's rectangle is the interior, so the frame lies one cell
 * outside it. The tests also read the request back, because the call changes fields such as
 * status, explode, style and shadow. Where single writes matter, a PokeLogMachine records them,
 * and Frames rebuilds the growth steps of an exploding window from that log.
 */
#include "toolkit/makewind.h"

#include "poke_log.h"
#include "test_support.h"
#include "text/video_write.h"

namespace portalix {
namespace {

// Edges are interior rows and columns counted from 1. Foreground 0 on background 4 gives attribute
// 0x40, the background in the high half, which later checks expect.
WindowRequest Window(int top, int left, int bottom, int right, int style = 1) {
    WindowRequest w;
    w.top = static_cast<int16_t>(top);
    w.left = static_cast<int16_t>(left);
    w.bottom = static_cast<int16_t>(bottom);
    w.right = static_cast<int16_t>(right);
    w.style = static_cast<int16_t>(style);
    w.foreground = 0;
    w.background = 4;
    return w;
}

TEST(MAKEWIND, WholeScreenBackgroundIsBlankInTheWindowColour) {
    SimMachine m;
    // The interior takes all 25 rows and 80 columns, leaving no room on screen for a frame.
    WindowRequest w = Window(1, 1, 25, 80, 0);
    w.foreground = 7;
    w.background = 1;
    // A nonzero start shows that the call itself sets status to 0.
    w.status = 5;
    MAKEWIND(m, w);
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(m.rowText(row), std::string(80, ' ')) << row;
        EXPECT_EQ(m.rowAttrs(row), std::string(80, '\x17')) << row;
    }
    EXPECT_EQ(w.status, 0);
}

TEST(MAKEWIND, DrawsEachStyleAroundABlankInterior) {
    struct Case {
        int style;
        std::string top, middle, bottom;
    } cases[] = {
        {1, "\xDA\xC4\xC4\xC4\xBF", "\xB3   \xB3", "\xC0\xC4\xC4\xC4\xD9"},
        {2, "\xC9\xCD\xCD\xCD\xBB", "\xBA   \xBA", "\xC8\xCD\xCD\xCD\xBC"},
        {3, "\xD6\xC4\xC4\xC4\xB7", "\xBA   \xBA", "\xD3\xC4\xC4\xC4\xBD"},
        {4, "\xD5\xCD\xCD\xCD\xB8", "\xB3   \xB3", "\xD4\xCD\xCD\xCD\xBE"},
        {0, "     ", "     ", "     "},
        {7, "     ", "     ", "     "},
        {-1, "     ", "     ", "     "},
    };
    for (const auto& c : cases) {
        SimMachine m;
        // Interior rows 3 to 4 and columns 11 to 13 put the frame on rows 2 to 5 and columns 10 to
        // 14, the five cells that substr(9, 5) takes.
        WindowRequest w = Window(3, 11, 4, 13, c.style);
        w.background = 9;  // only the low three bits count
        // Background 9 keeps only 9 & 7 = 1, so with foreground 14 the attribute is 0x1E.
        w.foreground = 14;
        MAKEWIND(m, w);
        EXPECT_EQ(m.rowText(2).substr(9, 5), c.top) << c.style;
        EXPECT_EQ(m.rowText(3).substr(9, 5), c.middle) << c.style;
        EXPECT_EQ(m.rowText(4).substr(9, 5), c.middle) << c.style;
        EXPECT_EQ(m.rowText(5).substr(9, 5), c.bottom) << c.style;
        for (int row = 2; row <= 5; ++row)
            EXPECT_EQ(m.rowAttrs(row).substr(9, 5), std::string(5, '\x1E')) << c.style;
        // Column 9 lies just outside the frame and must keep its blank and its 0x07.
        EXPECT_EQ(m.charAt(2, 9), ' ');
        EXPECT_EQ(m.attrAt(2, 9), 0x07);
        // A style outside 0 to 4 is written back as 0, so 7 and -1 both end as 0.
        EXPECT_EQ(w.style, c.style >= 0 && c.style <= 4 ? c.style : 0);
    }
}

// The frames of a growing style-3 window, read from the order in which the
// corner characters were written: {top row, left column, bottom row, right
// column} of each frame's interior.
std::vector<std::array<int, 4>> Frames(const test::PokeLogMachine& m) {
    std::vector<std::array<int, 4>> frames;
    std::vector<int> bottoms;
    int left = 0;
    for (const auto& p : m.pokes) {
        // Characters sit at even offsets and attributes at odd ones; only characters can be
        // corners.
        if (p.offset % 2) continue;
        // A row takes 160 bytes: offset 1776 gives row 1776 / 160 + 1 = 12 and column 888 % 80 + 1
        // = 9.
        const int row = p.offset / 160 + 1, column = p.offset / 2 % 80 + 1;
        // The top left corner, 214, opens a frame whose right and bottom are still 0; the top
        // right corner, 183, completes it only when found on the same row.
        if (p.value == 214) left = column, frames.push_back({row + 1, column + 1, 0, 0});
        if (p.value == 183 && !frames.empty() && frames.back()[0] == row + 1 && left)
            frames.back()[3] = column - 1;
        if (p.value == 211) bottoms.push_back(row - 1);
    }
    // Bottom corners are matched to frames by order, the first with the first; a frame without one
    // keeps 0 as its bottom.
    for (size_t i = 0; i < frames.size() && i < bottoms.size(); ++i) frames[i][2] = bottoms[i];
    return frames;
}

TEST(MAKEWIND, TitleWindowGrowsOutOfItsCentreInTenFrames) {
    test::PokeLogMachine m;
    WindowRequest w = Window(13, 10, 23, 70, 3);
    w.explode = 1;
    w.title = "Z Y N T H A R";
    MAKEWIND(m, w);
    // The centre is row 18, column 40. Each frame adds three columns on both sides, and a row on
    // both sides until 13 and 23 are reached. The left edge goes from 37 to 37 - 9 * 3 = 10 in the
    // tenth frame.
    const std::vector<std::array<int, 4>> expected = {
        {17, 37, 19, 43}, {16, 34, 20, 46}, {15, 31, 21, 49}, {14, 28, 22, 52}, {13, 25, 23, 55},
        {13, 22, 23, 58}, {13, 19, 23, 61}, {13, 16, 23, 64}, {13, 13, 23, 67}, {13, 10, 23, 70},
    };
    EXPECT_EQ(Frames(m), expected);
    EXPECT_EQ(w.explode, 0);
    EXPECT_EQ(w.status, 0);
    // The final frame stands on rows 12 and 24, columns 9 and 71.
    EXPECT_EQ(m.charAt(12, 9), 214);
    EXPECT_EQ(m.charAt(12, 71), 183);
    EXPECT_EQ(m.charAt(24, 9), 211);
    EXPECT_EQ(m.charAt(24, 71), 189);
    EXPECT_EQ(m.rowText(12).substr(31, 15), "[Z Y N T H A R]");
    EXPECT_EQ(m.attrAt(18, 40), 0x40);
}

TEST(MAKEWIND, OneCellWindowExplodesInOneFrame) {
    test::PokeLogMachine m;
    WindowRequest w = Window(10, 10, 10, 10, 3);
    w.explode = 1;
    MAKEWIND(m, w);
    EXPECT_EQ(Frames(m), (std::vector<std::array<int, 4>>{{10, 10, 10, 10}}));
    // A frame around one cell covers 3 by 3 cells, each written once as a character and an
    // attribute.
    EXPECT_EQ(m.pokes.size(), 9u * 2);
}

TEST(MAKEWIND, TitleShowsOnlyInFramesWideEnough) {
    test::PokeLogMachine m;
    WindowRequest w = Window(13, 10, 23, 70, 3);
    w.explode = 1;
    w.title = std::string(20, 'T');  // needs a top line of 25 cells
    MAKEWIND(m, w);
    // Frames of 9, 15 and 21 columns have no title; from 27 columns on it shows.
    int brackets = 0;
    for (const auto& p : m.pokes)
        if (p.offset % 2 == 0 && p.value == '[') ++brackets;
    // Ten frames less the three narrow ones leave seven.
    EXPECT_EQ(brackets, 7);
}

TEST(MAKEWIND, TitleIsCentredWithHalvesGoingToEven) {
    // The positions fit half the line less half the bracketed title, ties going to even: 63 and 15
    // give 32 - 8 = 24, 61 and 15 give 30 - 8 = 22. Position 0 means no title: 16 characters need
    // 21 cells, one more than 20.
    struct Case {
        int lineLength, titleLength, bracketPosition;
    } cases[] = {
        {63, 15, 24}, {62, 15, 23}, {61, 15, 22}, {20, 15, 2}, {20, 16, 0}, {7, 0, 0},
    };
    for (const auto& c : cases) {
        SimMachine m;
        const int left = 5;
        // The frame adds two cells to the interior: for 63, right is 65 and the top line runs from
        // column 4 to 66.
        WindowRequest w = Window(5, left, 6, left + c.lineLength - 3);
        w.title = std::string(static_cast<size_t>(c.titleLength), 't');
        MAKEWIND(m, w);
        const std::string top = m.rowText(4).substr(left - 2, static_cast<size_t>(c.lineLength));
        const auto at = top.find('[');
        if (c.bracketPosition == 0) {
            EXPECT_EQ(at, std::string::npos) << c.lineLength << "/" << c.titleLength;
            EXPECT_EQ(top.find('t'), std::string::npos);
        } else {
            EXPECT_EQ(at + 1, static_cast<size_t>(c.bracketPosition)) << c.lineLength;
            EXPECT_EQ(top.substr(at, w.title.size() + 2), "[" + w.title + "]");
            EXPECT_EQ(static_cast<unsigned char>(top.back()), 191);
        }
    }
}

TEST(MAKEWIND, ShadowDarkensTheCellsLowerLeftAndKeepsTheirCharacters) {
    SimMachine m;
    int16_t scratch = 0;
    // Rows 1 to 25 get the letters b to z, so each character tells which row it belongs to.
    for (int row = 1; row <= 25; ++row)
        VideoWrite(m, std::string(80, 'a' + row % 26), static_cast<int16_t>(row), 1, 0x1E, scratch);
    // This zero byte lies where the shadow will fall, the one place where the character is
    // expected to change, to a blank.
    VideoWrite(m, std::string(1, '\0'), 11, 8, 0x1E, scratch);
    WindowRequest w = Window(6, 10, 9, 20);
    w.shadow = 1;
    MAKEWIND(m, w);
    EXPECT_EQ(w.shadow, 1);
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            // The frame covers rows 5 to 10 and columns 9 to 21. The shadow shows in the two
            // columns left of it, one row lower, and along row 11 up to column 20.
            const bool window = row >= 5 && row <= 10 && column >= 9 && column <= 21;
            const bool shadow = !window && ((column >= 7 && column <= 8 && row >= 6 && row <= 11) ||
                                            (row == 11 && column >= 7 && column <= 20));
            if (window) continue;
            SCOPED_TRACE(testing::Message() << row << "," << column);
            EXPECT_EQ(m.attrAt(row, column), shadow ? 0x00 : 0x1E);
            if (row == 11 && column == 8)
                EXPECT_EQ(m.charAt(row, column), ' ');
            else
                EXPECT_EQ(m.charAt(row, column), 'a' + row % 26);
        }
    }
}

TEST(MAKEWIND, ShadowThatFallsOffTheLeftEdgeIsDropped) {
    // With left 3 the frame starts in column 2 and the shadow would need column 0, so it is
    // dropped and its flag cleared. With left 4 it just fits in columns 1 and 2.
    for (int left : {3, 4}) {
        SimMachine m;
        WindowRequest w = Window(5, left, 7, 20);
        w.shadow = 1;
        MAKEWIND(m, w);
        EXPECT_EQ(w.shadow, left == 3 ? 0 : 1);
        EXPECT_EQ(m.attrAt(6, 1), left == 3 ? 0x07 : 0x00);
        if (left == 4) {
            EXPECT_EQ(m.attrAt(6, 2), 0x00);
        }
        EXPECT_EQ(m.attrAt(6, left - 1), 0x40);
    }
}

TEST(MAKEWIND, ReversedRectangleDoesNotHang) {
    test::PokeLogMachine m;
    WindowRequest w = Window(10, 30, 5, 20, 2);
    w.explode = 1;
    w.shadow = 1;
    MAKEWIND(m, w);
    EXPECT_EQ(w.explode, 0);
    // Even with top below bottom and left beyond right, no write may land past the text page.
    for (const auto& p : m.pokes) EXPECT_LT(p.offset, pc::kPageBytes);
}

}  // namespace
}  // namespace portalix
