/*
 * Checks the routines that write text at a given row and column, blank the inside of a window and
 * show the continue prompt. Each sets the current colours and the cursor besides writing cells, so
 * the tests look at both the simulated screen and the text screen's state, which is reset before
 * each test because it outlives the machine.
 */
#include "text/positioned_writers.h"

#include "platform/platform_error.h"
#include "test_support.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

class PositionedWriters : public ::testing::Test {
  protected:
    void SetUp() override { ResetTextScreen(); }
    SimMachine m;
};

TEST_F(PositionedWriters, PrintAtWritesAndReturnsToTheFirstCharacter) {
    // The colour is 16 times the background plus the foreground: 158 is 14 on 9. The cell gets
    // 1Eh, since backgrounds from 8 up are shown as 8 less, but the current background stays 9.
    PrintAt(m, "Hello", 3, 10, 16 * 9 + 14);
    EXPECT_EQ(m.rowText(3).substr(9, 5), "Hello");
    EXPECT_EQ(m.rowAttrs(3).substr(9, 5), std::string(5, '\x1e'));
    EXPECT_EQ(CursorRow(m), 3);
    EXPECT_EQ(CursorColumn(m), 10);
    EXPECT_EQ(CurrentForeground(), 14);
    EXPECT_EQ(CurrentBackground(), 9);
}

TEST_F(PositionedWriters, EmptyTextOnlySetsColoursAndCursor) {
    // Hides the cursor first, so the test can tell that PrintAt does not show it again.
    MoveCursor(m, 5, 5, 0);
    PrintAt(m, "", 1, 1, 0x17);
    EXPECT_EQ(m.hardware().pageWrites(), 0u);
    EXPECT_EQ(CurrentAttributeByte(), 0x17);
    EXPECT_EQ(m.cursor().row, 1);
    EXPECT_EQ(m.cursor().column, 1);
    EXPECT_FALSE(m.cursor().visible);  // visibility untouched
}

TEST_F(PositionedWriters, TextEndingBottomRightDoesNotScroll) {
    PrintAt(m, "A", 24, 1, 7);
    // The text fills columns 78 to 80 of the last row. A scroll after the final cell would carry
    // the A off row 24.
    PrintAt(m, "end", 25, 78, 7);
    EXPECT_EQ(m.rowText(25).substr(77), "end");
    EXPECT_EQ(m.charAt(24, 1), 'A');
    EXPECT_EQ(CursorRow(m), 25);
    EXPECT_EQ(CursorColumn(m), 78);
}

TEST_F(PositionedWriters, BlinkOnlyForFlagOne) {
    // Blink is the top bit of the attribute, so 04h becomes 84h; a flag of 2 counts as steady.
    for (auto [blink, byte] : {std::pair{1, 0x84}, {0, 0x04}, {2, 0x04}}) {
        PrintAtBlink(m, "x", 2, 2, 16 * 0 + 4, blink);
        EXPECT_EQ(m.attrAt(2, 2), byte) << blink;
    }
    PrintAt(m, "x", 2, 2, 16 * 12 + 1);  // background 8-15 shows as background - 8, steady
    EXPECT_EQ(m.attrAt(2, 2), 0x41);
}

TEST_F(PositionedWriters, ClearWindowInteriorBlanksInsideTheFrame) {
    PrintAt(m, std::string(80, '#'), 5, 1, 0x1F);
    PrintAt(m, std::string(80, '#'), 6, 1, 0x1F);
    PrintAt(m, std::string(80, '#'), 7, 1, 0x1F);
    ClearWindowInterior(m, 4, 7, 10, 20, 2);
    for (int r : {5, 6}) {
        // These are columns 9 to 21: the frame's columns 10 and 20 keep their marks and only 11 to
        // 19 are blanked.
        EXPECT_EQ(m.rowText(r).substr(8, 13), "##         ##") << r;
        EXPECT_EQ(m.attrAt(r, 11), 0x2F);
    }
    EXPECT_EQ(m.rowText(7), std::string(80, '#'));
    EXPECT_EQ(CurrentForeground(), 15);
    EXPECT_EQ(CurrentBackground(), 2);
    EXPECT_EQ(m.cursor().row, 6);
    EXPECT_EQ(m.cursor().column, 20);
    EXPECT_FALSE(m.cursor().visible);
}

TEST_F(PositionedWriters, ClearWindowInteriorDegenerateFrames) {
    auto writes = m.hardware().pageWrites();
    ClearWindowInterior(m, 3, 4, 10, 20, 5);  // no interior row
    EXPECT_EQ(m.hardware().pageWrites(), writes);
    EXPECT_EQ(CurrentBackground(), 5);
    // Columns 10 and 11 leave a width of 0, which is accepted and still moves the cursor; equal
    // columns would give a width of -1 and throw.
    ClearWindowInterior(m, 3, 6, 10, 11, 5);  // interior rows of no width
    EXPECT_EQ(m.hardware().pageWrites(), writes);
    EXPECT_EQ(m.cursor().row, 5);
    EXPECT_EQ(m.cursor().column, 11);
    EXPECT_THROW(ClearWindowInterior(m, 3, 6, 10, 10, 5), PlatformError);
}

TEST_F(PositionedWriters, ContinuePrompt) {
    ShowContinuePrompt(m);
    EXPECT_EQ(m.rowText(25).substr(19, 27), " Press any key to continue ");
    EXPECT_EQ(m.rowAttrs(25).substr(19, 27), std::string(27, '\x34'));
    // The prompt takes columns 20 to 46, and the cell after it keeps its old colour.
    EXPECT_EQ(m.charAt(25, 47), ' ');
    EXPECT_EQ(m.attrAt(25, 47), 0x07);
    EXPECT_EQ(m.cursor().row, 25);
    EXPECT_EQ(m.cursor().column, 20);
}

}  // namespace
}  // namespace portalix
