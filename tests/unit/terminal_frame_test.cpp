// The terminal display's pure parts: colours, the frame differ, the notice
// for a small terminal, the page text left behind at the end.
#include "platform/terminal_frame.h"

#include <gtest/gtest.h>

namespace portalix {
namespace {

PageBytes blankPage() {
    PageBytes page;
    for (int i = 0; i < pc::kPageBytes; i += 2) {
        page[i] = ' ';
        page[i + 1] = 0x07;
    }
    return page;
}

void put(PageBytes& page, int row, int column, uint8_t ch, uint8_t attr) {
    int i = (row - 1) * pc::kColumns + (column - 1);
    page[2 * i] = ch;
    page[2 * i + 1] = attr;
}

CursorState hidden() {
    CursorState c;
    c.visible = false;
    return c;
}

TEST(AttributeSgr, ShowsPcColoursInEachDepth) {
    struct Case {
        uint8_t attr;
        ColourDepth depth;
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttributeSgr(c.attr, c.depth), c.sgr) << std::hex << int(c.attr);
}

class FrameRendererTest : public ::testing::Test {
  protected:
    FrameRenderer renderer{ColourDepth::Ansi16};
    PageBytes page = blankPage();
    std::string draw(int rows = 25, int columns = 80, CursorState cursor = hidden(),
                     std::optional<CellPosition> pointer = std::nullopt) {
        return renderer.render(page, cursor, pointer, rows, columns);
    }
};

TEST_F(FrameRendererTest, FirstFrameClearsAndPaintsEveryCellInOneColour) {
    std::string out = draw();
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J", 0), 0u);
    EXPECT_EQ(std::count(out.begin(), out.end(), ' '), 2000);
    // One colour selection for the whole blank page.
    EXPECT_EQ(out.find("\x1b[0;37;40m"), out.rfind("\x1b[0;37;40m"));
    EXPECT_EQ(draw(), "");
}

TEST_F(FrameRendererTest, SendsOnlyTheChangedCells) {
    draw();
    put(page, 5, 10, 'A', 0x07);
    EXPECT_EQ(draw(), "\x1b[5;10HA");
    put(page, 5, 11, 'B', 0x1E);
    put(page, 5, 12, 'C', 0x1E);
    EXPECT_EQ(draw(), "\x1b[0;93;44mBC");  // the cursor already stands there
    put(page, 5, 20, 0xB0, 0x1E);
    EXPECT_EQ(draw(), "\x1b[7C\xe2\x96\x91");
    put(page, 1, 1, 1, 0x1E);
    EXPECT_EQ(draw(), "\x1b[1;1H\xe2\x98\xba");
}

TEST_F(FrameRendererTest, MovesExplicitlyAfterTheLastColumn) {
    draw();
    put(page, 3, 80, 'x', 0x07);
    put(page, 4, 1, 'y', 0x07);
    EXPECT_EQ(draw(), "\x1b[3;80Hx\x1b[4;1Hy");
}

TEST_F(FrameRendererTest, ShowsCursorAndPointer) {
    draw();
    CursorState cursor;
    cursor.row = 7;
    cursor.column = 3;
    EXPECT_EQ(draw(25, 80, cursor), "\x1b[7;3H\x1b[?25h");
    EXPECT_EQ(draw(25, 80, hidden()), "\x1b[?25l");
    // The pointer inverts the cell's colours on the terminal only.
    EXPECT_EQ(draw(25, 80, hidden(), CellPosition{2, 2}), "\x1b[2;2H\x1b[0;30;47m ");
    EXPECT_EQ(page[2 * 81 + 1], 0x07);
    EXPECT_EQ(draw(), "\x1b[2;2H\x1b[0;37;40m ");
}

TEST_F(FrameRendererTest, SmallTerminalGetsANoticeUntilResized) {
    EXPECT_EQ(TooSmallNotice(60, 20), "Terminal too small: needs 80x25, has 60x20");
    draw();
    std::string notice = draw(20, 60);
    EXPECT_NE(notice.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(notice.find("\x1b[10;10HTerminal too small: needs 80x25, has 60x20"),
              std::string::npos);
    put(page, 1, 1, 'Z', 0x07);
    EXPECT_EQ(draw(20, 60), "");
    EXPECT_NE(draw(24, 80).find("has 80x24"), std::string::npos);
    std::string repaint = draw(30, 100);
    EXPECT_EQ(std::count(repaint.begin(), repaint.end(), ' '), 1999);
    EXPECT_NE(repaint.find('Z'), std::string::npos);
}

TEST_F(FrameRendererTest, NoticeIsCutToANarrowTerminal) {
    std::string notice = draw(10, 10);
    EXPECT_NE(notice.find("\x1b[5;1HTerminal t"), std::string::npos);
    EXPECT_EQ(notice.find("Terminal to"), std::string::npos);
}

TEST_F(FrameRendererTest, InvalidateRepaintsEverything) {
    draw();
    renderer.invalidate();
    std::string out = draw();
    EXPECT_EQ(std::count(out.begin(), out.end(), ' '), 2000);
}

TEST(FrameRendererMono, DrawsInvisibleAttributesAsBlanks) {
    FrameRenderer renderer(ColourDepth::None);
    PageBytes page = blankPage();
    put(page, 1, 1, 'S', 0x00);
    put(page, 1, 2, 'T', 0x0F);
    std::string out = renderer.render(page, hidden(), std::nullopt, 25, 80);
    EXPECT_EQ(out.find('S'), std::string::npos);
    EXPECT_NE(out.find("\x1b[0;1mT"), std::string::npos);
}

TEST(PageText, KeepsTheRowsBetweenTheFirstAndLastWithText) {
    PageBytes page = blankPage();
    EXPECT_EQ(PageText(page), "");
    const char* line = "Hello";
    for (int i = 0; line[i]; ++i) put(page, 5, 15 + i, line[i], 0x07);
    put(page, 9, 1, 1, 0x07);
    put(page, 9, 2, 0, 0x07);
    put(page, 7, 80, 0xDB, 0x70);
    EXPECT_EQ(PageText(page), std::string(14, ' ') + "Hello\n\n" + std::string(79, ' ') +
                                  "\xe2\x96\x88\n\n\xe2\x98\xba\n");
}

}  // namespace
}  // namespace portalix
