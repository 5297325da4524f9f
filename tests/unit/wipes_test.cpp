#include "screen/wipes.h"

#include <vector>

#include "screen/snapshots.h"
#include "test_support.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

// Records the cells whose character byte is written, in order, and how
// many retraces of the display had been waited for when each was.
class CellRecorder : public SimMachine {
  public:
    void poke(uint16_t segment, uint16_t offset, uint8_t value) override {
        if (offset % 2 == 0 && offset < pc::kPageBytes) {
            cells.push_back(offset / 2);
            retracesBefore.push_back(retraceWaits);
        }
        SimMachine::poke(segment, offset, value);
    }
    std::vector<int> cells;  // 0-based cell index: 80 * (row - 1) + column - 1
    std::vector<long> retracesBefore;
};

// A VGA frame in 80x25 text mode: 400 lines, a retrace at the end of each.
constexpr long kFrame = 400;

// Pass k of the sweep (50 cells) is written after k frames, and the last
// pass is shown as a frame too.
void ExpectAFramePerPass(const CellRecorder& m) {
    ASSERT_EQ(m.retracesBefore.size(), 2000u);
    for (std::size_t i = 0; i < m.retracesBefore.size(); ++i)
        ASSERT_EQ(m.retracesBefore[i], static_cast<long>(i / 50) * kFrame) << "cell " << i;
    EXPECT_EQ(m.retraceWaits, 40 * kFrame);
}

std::vector<int> SweepOrder() {
    std::vector<int> order;
    for (int k = 0; k < 40; ++k)
        for (int row = 1; row <= 25; ++row)
            for (int column : {40 - k, 41 + k}) order.push_back(80 * (row - 1) + column - 1);
    return order;
}

class Wipes : public ::testing::Test {
  protected:
    void SetUp() override { ResetTextScreen(); }
};

TEST_F(Wipes, CoverWipeFillsEveryCellInSweepOrder) {
    CellRecorder m;
    CoverWipe(m, "\xB0", 16 * 3 + 0);
    EXPECT_EQ(m.cells, SweepOrder());
    EXPECT_EQ(m.cells.back(), 80 * 24 + 79);  // row 25, column 80
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(m.rowText(r), std::string(80, '\xB0')) << r;  // nothing scrolled
        EXPECT_EQ(m.rowAttrs(r), std::string(80, '\x30')) << r;
    }
    EXPECT_EQ(CurrentForeground(), 0);
    EXPECT_EQ(CurrentBackground(), 3);
    ExpectAFramePerPass(m);
}

TEST_F(Wipes, CoverWipeWithAnEmptyTextOnlySetsColoursAndCursor) {
    CellRecorder m;
    std::string before = m.rowText(1) + m.rowAttrs(25);
    SetColours(m, 14, 1);
    CoverWipe(m, "", 0);
    EXPECT_TRUE(m.cells.empty());
    EXPECT_EQ(m.retraceWaits, 0);  // nothing to see, nothing waited for
    EXPECT_EQ(m.rowText(1) + m.rowAttrs(25), before);
    EXPECT_EQ(CurrentForeground(), 0);
    EXPECT_EQ(CurrentBackground(), 0);
    EXPECT_EQ(m.cursor().row, 25);
    EXPECT_EQ(m.cursor().column, 80);
}

TEST_F(Wipes, RevealWipeBringsEveryCodeBackAsItsGlyph) {
    CellRecorder m;
    SavedScreen saved;
    auto& [ScreenChars, ScreenAttrs] = saved;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) {
            int cell = 80 * (r - 1) + c - 1;
            ScreenChars[r] += static_cast<char>(cell % 256);  // every code, controls included
            ScreenAttrs[r] += static_cast<char>((cell * 13) % 256);
        }
    ScreenAttrs[3][4] = '\x8F';
    ScreenAttrs[3][5] = '\xF1';
    RevealWipe(m, saved);
    EXPECT_EQ(m.cells, SweepOrder());
    EXPECT_EQ(m.bells, 0);
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(m.rowText(r), ScreenChars[r]) << r;
        for (int c = 1; c <= 80; ++c)
            ASSERT_EQ(m.attrAt(r, c), static_cast<uint8_t>(ScreenAttrs[r][c - 1]) & 0x7F)
                << r << "," << c;
    }
    EXPECT_EQ(m.attrAt(3, 5), 0x0F);
    EXPECT_EQ(m.attrAt(3, 6), 0x71);
    ExpectAFramePerPass(m);
    uint8_t last = static_cast<uint8_t>(ScreenAttrs[25][79]);
    EXPECT_EQ(CurrentForeground(), last & 0x0F);
    EXPECT_EQ(CurrentBackground(), (last & 0xF0) / 16);
}

TEST_F(Wipes, RevealWipeOfEmptyTablesBlanksTheScreenInBlack) {
    CellRecorder m;
    SavedScreen saved;
    RevealWipe(m, saved);
    for (int r = 1; r <= 25; ++r) {
        EXPECT_EQ(m.rowText(r), std::string(80, '\0'));
        EXPECT_EQ(m.rowAttrs(r), std::string(80, '\0'));
    }
}

}  // namespace
}  // namespace portalix
