/*
 * Exercises VideoWrite and ScreenCharacter on simulated text displays. The Write helper passes
 * text to VideoWrite and requires a zero status; the tests then read back cells, attributes,
 * logged pokes or retrace counts. Each test builds its own machine, so no screen contents carry
 * over.
 */
#include "text/video_write.h"

#include "poke_log.h"
#include "test_support.h"

namespace portalix {
namespace {

SimMachine MachineWith(AdapterKind kind) {
    SimMachine::Options o;
    o.adapter = kind;
    return SimMachine(o);
}

void Write(Machine& m, const std::string& text, int row, int column, int attribute = 0x1F) {
    // Starts away from the expected 0, so a VideoWrite that never set the status would fail.
    int16_t status = 99;
    VideoWrite(m, text, static_cast<int16_t>(row), static_cast<int16_t>(column),
               static_cast<int16_t>(attribute), status);
    EXPECT_EQ(status, 0);
}

TEST(VideoWrite, EmptyTextChangesNothing) {
    test::PokeLogMachine m;
    Write(m, "", 5, 5);
    EXPECT_TRUE(m.pokes.empty());
    EXPECT_EQ(m.retraceWaits, 0);
}

TEST(VideoWrite, TextRunsOnIntoTheNextRow) {
    SimMachine m;
    Write(m, std::string(80, 'a') + "b", 1, 1);
    EXPECT_EQ(m.rowText(1), std::string(80, 'a'));
    EXPECT_EQ(m.rowAttrs(1), std::string(80, '\x1F'));
    EXPECT_EQ(m.charAt(2, 1), 'b');
    EXPECT_EQ(m.charAt(2, 2), ' ');
}

TEST(VideoWrite, CellsOffThePageAreDropped) {
    test::PokeLogMachine m;
    // Row 25, column 80 is the last cell, so y and z fall off the page. Column 0 below means the
    // cell before column 1: off the page in row 1, but row 2, column 80 when the row is 3.
    Write(m, "xyz", 25, 80);
    EXPECT_EQ(m.charAt(25, 80), 'x');
    Write(m, "pq", 1, 0);
    EXPECT_EQ(m.charAt(1, 1), 'q');
    Write(m, "r", 3, 0);
    EXPECT_EQ(m.charAt(2, 80), 'r');
    // Far-off positions whose offset folds past 65536 still stay off the page.
    Write(m, "far", 820, 17);
    // The byte offset is 2 * (-801 * 80) = -128160, which folded to 16 bits would be 2912, a place
    // on the page.
    Write(m, "neg", -800, 1);
    for (const auto& p : m.pokes) EXPECT_LT(p.offset, pc::kPageBytes);
    EXPECT_EQ(m.pokes.size(), 2u * 3);  // x, q and r
}

TEST(VideoWrite, OnlyTheLowByteOfTheAttributeIsWritten) {
    SimMachine m;
    // The sum is 0x11F, so the low byte is 0x1F.
    Write(m, "a", 1, 1, 16 * 1 + 15 + 256);
    Write(m, "b", 1, 2, 128 + 7);
    EXPECT_EQ(m.attrAt(1, 1), 0x1F);
    EXPECT_EQ(m.attrAt(1, 2), 0x87);
}

TEST(VideoWrite, EveryCodeLandsAsAGlyph) {
    SimMachine m;
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    Write(m, all, 1, 1);
    // Text wraps every 80 cells: code 255 is expected at row 4, column 16.
    for (int c = 0; c < 256; ++c) EXPECT_EQ(m.charAt(1 + c / 80, 1 + c % 80), c);
}

TEST(VideoWrite, LeavesTheCursorAlone) {
    SimMachine m;
    m.setCursor({7, 9, false});
    Write(m, "hello", 3, 3);
    const CursorState c = m.cursor();
    EXPECT_EQ(c.row, 7);
    EXPECT_EQ(c.column, 9);
    EXPECT_FALSE(c.visible);
}

TEST(VideoWrite, ColourAdaptersWaitForTwoRetracesPerCharacter) {
    SimMachine colour = MachineWith(AdapterKind::Vga);
    Write(colour, "abcde", 1, 1);
    EXPECT_EQ(colour.retraceWaits, 10);

    SimMachine mono = MachineWith(AdapterKind::Monochrome);
    Write(mono, "abcde", 1, 1);
    EXPECT_EQ(mono.retraceWaits, 0);
    EXPECT_EQ(mono.rowText(1).substr(0, 5), "abcde");
    // Offset 1 is the first cell's attribute; its character is at offset 0.
    EXPECT_EQ(mono.peek(pc::kMonoSegment, 1), 0x1F);
}

TEST(ScreenCharacter, ReadsTheShownCodeWithZeroAsBlank) {
    SimMachine m;
    // The explicit length keeps the zero byte and the B after it.
    Write(m, std::string("A\0B", 3), 4, 10);
    EXPECT_EQ(ScreenCharacter(m, 4, 10), 'A');
    EXPECT_EQ(ScreenCharacter(m, 4, 11), ' ');
    EXPECT_EQ(ScreenCharacter(m, 4, 12), 'B');
    EXPECT_EQ(ScreenCharacter(m, 26, 1), ' ');
}

}  // namespace
}  // namespace portalix
