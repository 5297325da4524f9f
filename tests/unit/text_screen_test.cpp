/*
 * Drives the text screen's calls on a simulated machine and reads back cells, attribute bytes,
 * bells and both views of the cursor. Rows 1 to 24 are the window that scrolls and clears, while
 * row 25 keeps its cells unless text is written there. A character put in column 80 leaves the
 * hardware cursor on that cell and moves only the logical cursor on, and a scroll this calls for
 * waits for the next character. The colours and this past-the-end state live outside the machine,
 * so the fixture resets them before each test.
 */
#include "text/text_screen.h"

#include <string>

#include "platform/platform_error.h"
#include "test_support.h"

namespace portalix {
namespace {

class TextScreen : public ::testing::Test {
  protected:
    // The reset takes no machine: a new `m` for each test would not clear colours or cursor state
    // left by the test before.
    void SetUp() override { ResetTextScreen(); }
    // Checks the logical position, which differs from the hardware cursor after a write in column
    // 80: hardware (10, 80) is then logical (11, 1).
    void expectCursor(int row, int column) {
        EXPECT_EQ(CursorRow(m), row);
        EXPECT_EQ(CursorColumn(m), column);
    }
    void expectHardwareCursor(int row, int column, bool visible) {
        EXPECT_EQ(m.cursor().row, row);
        EXPECT_EQ(m.cursor().column, column);
        EXPECT_EQ(m.cursor().visible, visible);
    }
    // Puts a recognisable letter in column 1 of every row.
    void markRows() {
        // A row is 160 bytes, two for each of 80 cells with the character first, so row 25 starts
        // at 3840. The marks run from 'b' in row 1 to 'z' in row 25, and a scroll shows as a
        // letter one row higher.
        for (int r = 1; r <= 25; ++r) m.poke(0xB800, static_cast<uint16_t>((r - 1) * 160), 'a' + r);
    }
    SimMachine m;
};

TEST_F(TextScreen, AttributeByteFollowsTheCurrentColours) {
    struct Case {
        int foreground, background;
        uint8_t byte;
    } cases[] = {
        {7, 0, 0x07},  {14, 1, 0x1E}, {4, 0, 0x04},   {20, 0, 0x84},
        {31, 7, 0xFF}, {3, 9, 0x13},  {15, 15, 0x7F}, {16, 8, 0x80},
    };
    // Foreground bit 16 becomes blink bit 0x80 and the background loses its bit 8: 20 on 0 gives
    // 0x84, 3 on 9 gives 0x13.
    for (const auto& c : cases) {
        SetColours(m, c.foreground, c.background);
        EXPECT_EQ(CurrentAttributeByte(), c.byte) << c.foreground << "," << c.background;
    }
    SetColours(m, 2);
    // The last case left background 8, which is reported as it was set although its attribute byte
    // held 0.
    EXPECT_EQ(CurrentBackground(), 8);
    SetColours(m, std::nullopt, 1);
    EXPECT_EQ(CurrentForeground(), 2);
    WriteText(m, "x");
    EXPECT_EQ(m.attrAt(1, 1), 0x12);
}

TEST_F(TextScreen, OutOfRangeArgumentsAreAnIllegalFunctionCall) {
    // A call that returns is recorded as a failure, and one that throws must carry exactly this
    // error.
    auto expectIllegal = [](auto call) {
        try {
            call();
            ADD_FAILURE() << "accepted";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.error(), errors::kIllegalFunctionCall);
        }
    };
    expectIllegal([&] { SetColours(m, 32); });
    expectIllegal([&] { SetColours(m, -1); });
    expectIllegal([&] { SetColours(m, std::nullopt, 16); });
    expectIllegal([&] { SetColours(m, std::nullopt, -1); });
    expectIllegal([&] { MoveCursor(m, 0, 1); });
    expectIllegal([&] { MoveCursor(m, 26, 1); });
    expectIllegal([&] { MoveCursor(m, 1, 0); });
    expectIllegal([&] { MoveCursor(m, 1, 81); });
    EXPECT_EQ(CurrentAttributeByte(), 0x07);  // nothing changed by a refused call
}

TEST_F(TextScreen, MoveCursorKeepsTheOmittedParts) {
    MoveCursor(m, 10, 20);
    MoveCursor(m, std::nullopt, 5, 0);
    expectHardwareCursor(10, 5, false);
    MoveCursor(m, 3, std::nullopt, 1);
    expectHardwareCursor(3, 5, true);
}

TEST_F(TextScreen, TextEndingInColumn80LeavesTheCursorPastTheEnd) {
    MoveCursor(m, 10, 79);
    WriteText(m, "ab");
    EXPECT_EQ(m.cursor().column, 80);  // the hardware cursor stays on the screen
    expectCursor(11, 1);
    WriteText(m, "c");
    EXPECT_EQ(m.charAt(11, 1), 'c');
    expectCursor(11, 2);
}

TEST_F(TextScreen, BottomRightCellNeverScrollsUntilTheNextCharacter) {
    markRows();
    MoveCursor(m, 25, 80);
    WriteText(m, "z");
    EXPECT_EQ(m.charAt(25, 80), 'z');
    EXPECT_EQ(m.charAt(1, 1), 'a' + 1);  // not scrolled
    // Past (25, 80) the logical cursor goes to the window's last row, which keeps its old text
    // until the next character scrolls it away.
    expectCursor(24, 1);
    WriteText(m, "y");
    EXPECT_EQ(m.charAt(1, 1), 'a' + 2);  // scrolled once
    EXPECT_EQ(m.charAt(23, 1), 'a' + 24);
    EXPECT_EQ(m.charAt(24, 1), 'y');
    EXPECT_EQ(m.charAt(25, 1), 'a' + 25);  // row 25 never moves
    EXPECT_EQ(m.charAt(25, 80), 'z');
}

TEST_F(TextScreen, ScrollBringsInABlankRowInTheCurrentAttribute) {
    markRows();
    MoveCursor(m, 24, 1);
    WriteText(m, "last");
    SetColours(m, 0, 3);
    // Even an empty line scrolls from row 24: "last" moves up to row 23, and the new row takes
    // 0x30 from the colours set just before.
    WriteLine(m, "");
    EXPECT_EQ(m.charAt(23, 1), 'l');
    EXPECT_EQ(m.rowText(24), std::string(80, ' '));
    EXPECT_EQ(m.rowAttrs(24), std::string(80, '\x30'));
    EXPECT_EQ(m.charAt(1, 1), 'a' + 2);
    expectCursor(24, 1);
}

TEST_F(TextScreen, WriteLineOnRow25ScrollsTheWindowAndKeepsRow25) {
    markRows();
    MoveCursor(m, 25, 1);
    // The line end scrolls at once, unlike a character in (25, 80), which leaves the scroll to the
    // next one.
    WriteLine(m, "bottom");
    EXPECT_EQ(m.rowText(25).substr(0, 6), "bottom");
    EXPECT_EQ(m.charAt(1, 1), 'a' + 2);
    EXPECT_EQ(m.charAt(24, 1), ' ');
    expectCursor(24, 1);
}

TEST_F(TextScreen, LineEndPastTheEndMovesDownOneRowOnly) {
    MoveCursor(m, 5, 1);
    // The 80th x already put the logical cursor at (6, 1); the line end uses up that pending move
    // instead of adding a second.
    WriteLine(m, std::string(80, 'x'));
    expectCursor(6, 1);
    WriteText(m, "\r\n");  // two line ends, two rows
    expectCursor(8, 1);
}

TEST_F(TextScreen, LongTextWrapsOntoTheNextRow) {
    MoveCursor(m, 1, 76);
    WriteText(m, "0123456789");
    EXPECT_EQ(m.rowText(1).substr(75), "01234");
    EXPECT_EQ(m.rowText(2).substr(0, 5), "56789");
    expectCursor(2, 6);
}

TEST_F(TextScreen, TabsStopAtEveryEighthColumnWithAtLeastOneSpace) {
    struct Case {
        int from, row, column;
    } cases[] = {{1, 3, 9}, {8, 3, 9}, {9, 3, 17}, {70, 3, 73}, {73, 4, 1}, {80, 4, 1}};
    for (const auto& c : cases) {
        MoveCursor(m, 3, c.from);
        SetColours(m, 1, 2);
        // The spaces take the current colours, 0x21: from column 70 three of them reach 73, from
        // 73 eight fill the row, from 80 one does.
        WriteText(m, "\t");
        expectCursor(c.row, c.column);
        EXPECT_EQ(m.attrAt(3, c.from), 0x21) << c.from;
        SetColours(m, 7, 0);
        // Form feed clears the window in 0x07, so no case finds the 0x21 cells of the one before.
        WriteText(m, "\x0c");
    }
    MoveCursor(m, 3, 80);
    WriteText(m, "x\t");  // past the end: the spaces start on the next row
    expectCursor(4, 9);
    EXPECT_EQ(m.rowAttrs(4).substr(0, 8), std::string(8, '\x07'));
}

TEST_F(TextScreen, ControlCodesActInsteadOfShowing) {
    markRows();
    MoveCursor(m, 10, 10);
    WriteText(m, "\a");
    EXPECT_EQ(m.bells, 1);
    expectCursor(10, 10);
    WriteText(m, "\x1c\x1c\x1d\x1e\x1f\x1f");  // right 2, left 1, up 1, down 2
    expectCursor(11, 11);
    WriteText(m, "\x0b");
    expectCursor(1, 1);
    SetColours(m, 14, 1);
    MoveCursor(m, 20, 20);
    // The literal is split because "\x0ccd" would be read as a single hex escape. The form feed
    // wipes "ab" and homes the cursor, so "cd" lands in row 1.
    WriteText(m,
              "ab\x0c"
              "cd");
    EXPECT_EQ(m.rowText(1).substr(0, 3), "cd ");
    EXPECT_EQ(m.rowText(20), std::string(80, ' '));
    EXPECT_EQ(m.rowAttrs(24), std::string(80, '\x1e'));
    EXPECT_EQ(m.charAt(25, 1), 'a' + 25);
    EXPECT_EQ(m.attrAt(25, 1), 0x07);
    expectCursor(1, 3);
}

TEST_F(TextScreen, CursorMovesStopAtTheEdges) {
    MoveCursor(m, 1, 1);
    WriteText(m, "\x1d\x1e");
    expectCursor(1, 1);
    MoveCursor(m, 24, 80);
    // Down stops at row 24, so cursor codes do not lead from the window into row 25.
    WriteText(m, "\x1c\x1f");
    expectCursor(24, 80);
    MoveCursor(m, 25, 5);
    WriteText(m, "\x1f");
    expectCursor(25, 5);
}

TEST_F(TextScreen, OtherCodesAreShownAsGlyphs) {
    std::string glyphs;
    for (int c = 0; c < 256; ++c) {
        bool acts =
            c == 7 || c == 9 || c == 10 || c == 11 || c == 12 || c == 13 || (c >= 28 && c <= 31);
        if (!acts) glyphs += static_cast<char>(c);
    }
    // Ten of the 256 codes act; the other 246 fill three rows of 80 and six cells.
    ASSERT_EQ(glyphs.size(), 246u);
    MoveCursor(m, 1, 1);
    WriteText(m, glyphs);
    EXPECT_EQ(m.rowText(1) + m.rowText(2) + m.rowText(3) + m.rowText(4).substr(0, 6), glyphs);
    EXPECT_EQ(m.bells, 0);
}

TEST_F(TextScreen, ClearScreenBlanksTheWindowOnly) {
    markRows();
    SetColours(m, 0, 0);
    MoveCursor(m, 12, 40, 0);
    ClearScreen(m);
    for (int r = 1; r <= 24; ++r) {
        EXPECT_EQ(m.rowText(r), std::string(80, ' '));
        EXPECT_EQ(m.rowAttrs(r), std::string(80, '\0'));
    }
    EXPECT_EQ(m.charAt(25, 1), 'a' + 25);
    expectHardwareCursor(1, 1, false);
}

TEST_F(TextScreen, PastTheEndStateEndsWhenTheCursorIsMovedOrHiddenStays) {
    MoveCursor(m, 7, 80);
    WriteText(m, "x");
    MoveCursor(m, std::nullopt, std::nullopt, 0);  // hiding keeps the state
    expectCursor(8, 1);
    // The hardware cursor already stands at (7, 80), so the explicit move must end the state even
    // though the position stays the same.
    MoveCursor(m, 7, 80);
    expectCursor(7, 80);
    WriteText(m, "y");
    m.setCursor({3, 3, true});  // moved behind the text screen's back
    expectCursor(3, 3);
}

TEST_F(TextScreen, MonochromeModeWritesIntoItsOwnPage) {
    SimMachine::Options o;
    o.adapter = AdapterKind::Monochrome;
    SimMachine mono(o);
    MoveCursor(mono, 2, 3);
    WriteText(mono, "mono");
    EXPECT_EQ(mono.rowText(2).substr(2, 4), "mono");
    // A colour page while the mode byte says 7 takes nothing.
    m.poke(0x40, 0x49, 7);
    WriteText(m, "lost");
    EXPECT_EQ(m.rowText(1).substr(0, 4), "    ");
}

}  // namespace
}  // namespace portalix
