/*
 * Draws banners on a simulated 80-column screen and compares whole rows of text and attributes. A
 * banner covers six rows below its row offset, with the text on the third, so an offset of 0 puts
 * the text on row 3.
 */
#include "text/banner.h"

#include "platform/platform_error.h"
#include "test_support.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

class BannerTest : public testing::Test {
  protected:
    void SetUp() override { ResetTextScreen(); }
    SimMachine m;
    // Starts nonzero so that the 0 expected later has to come from DrawBanner.
    int16_t status = 77;
};

TEST_F(BannerTest, CentresTheTextWithHalvesGoingToEven) {
    struct Case {
        // The pads fit (81 - length) / 2 with halves rounded to even: length 62 gives 9.5, so 10;
        // length 60 gives 10.5, also 10; length 21 gives exactly 30.
        int length, pad;
    } cases[] = {{0, 40}, {1, 40}, {2, 40}, {4, 38}, {21, 30}, {60, 10}, {62, 10}, {80, 0}};
    for (const auto& c : cases) {
        const std::string text(static_cast<size_t>(c.length), 'x');
        DrawBanner(m, text, 0, status);
        const std::string expected = std::string(static_cast<size_t>(c.pad), ' ') + text +
                                     std::string(static_cast<size_t>(80 - c.pad - c.length), ' ');
        EXPECT_EQ(m.rowText(3), expected) << c.length;
        EXPECT_EQ(status, 0);
    }
}

TEST_F(BannerTest, TextLongerThanTheRowIsAnIllegalFunctionCall) {
    try {
        DrawBanner(m, std::string(81, 'x'), 0, status);
        FAIL() << "no failure";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.error(), errors::kIllegalFunctionCall);
    }
}

TEST_F(BannerTest, SecondBandCoversTheLowerRowsOfTheFirst) {
    m.setCursor({20, 7, false});
    DrawBanner(m, "FIRST", 0, status);
    DrawBanner(m, "SECOND", 3, status);
    const std::string lower(80, '\xDC'), upper(80, '\xDF'), rule(80, '\xCD'), blank(80, ' ');
    const std::string band(80, '\x70');
    // The first banner fills rows 1 to 6 and the second, at offset 3, rows 4 to 9, so rows 4 to 6
    // show the second.
    const std::string rows[] = {
        lower, blank, std::string(38, ' ') + "FIRST" + std::string(37, ' '),
        lower, blank, std::string(38, ' ') + "SECOND" + std::string(36, ' '),
        blank, upper, rule};
    for (int row = 1; row <= 9; ++row) {
        EXPECT_EQ(m.rowText(row), rows[row - 1]) << row;
        EXPECT_EQ(m.rowAttrs(row), row == 9 ? std::string(80, '\x01') : band) << row;
    }
    EXPECT_EQ(m.rowText(10), blank);
    // The cursor is back where it was set, but the current colours are left at 7 on 1.
    EXPECT_EQ(m.cursor().row, 20);
    EXPECT_EQ(m.cursor().column, 7);
    EXPECT_EQ(CurrentForeground(), 7);
    EXPECT_EQ(CurrentBackground(), 1);
}

TEST_F(BannerTest, RowsBelowTheScreenAreNotShown) {
    // Offset 22 puts the text on row 25, the last one; the three rows after it are dropped without
    // an error.
    DrawBanner(m, "LOW", 22, status);
    EXPECT_EQ(m.rowText(25), std::string(39, ' ') + "LOW" + std::string(38, ' '));
    EXPECT_EQ(m.rowText(23), std::string(80, '\xDC'));
}

}  // namespace
}  // namespace portalix
