// balornix mass --bar against shares worked by hand: CaCO3 100.086 g/mol,
// C 12.011 (12.0007 %: 4.80 columns, 38 eighths, 4 blocks and 6/8), Ca
// 40.078 (40.0436 %: 16.02 columns, 128 eighths), O 47.997 (47.956 %:
// 19.18 columns, 153 eighths, 19 blocks and 1/8).
#include "balornix/composition_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "chem/formula.h"

using namespace portalix;

namespace {

std::string Bars(const char* formula, bool unicode) {
    auto f = chem::ParseFormula(formula);
    EXPECT_TRUE(f.ok());
    std::string out;
    if (f.ok()) AppendCompositionBar(out, *f, FormulaStyle{unicode});
    return out;
}

std::string Blocks(int full, const char* part) {
    std::string s;
    for (int i = 0; i < full; ++i) s += "\u2588";
    return s + part;
}

TEST(CompositionBar, EachElementsBarIsItsShareInEighthsOfAColumn) {
    const std::string out = Bars("CaCO3", true);
    EXPECT_NE(out.find("  C   12.00 %  " + Blocks(4, "\u258A") + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  Ca  40.04 %  " + Blocks(16, "") + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  O   47.96 %  " + Blocks(19, "\u258F") + "\n"), std::string::npos) << out;
}

TEST(CompositionBar, AsciiInWholeColumns) {
    const std::string out = Bars("CaCO3", false);
    EXPECT_NE(out.find("  C   12.00 %  " + std::string(5, '#') + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  Ca  40.04 %  " + std::string(16, '#') + "\n"), std::string::npos);
    EXPECT_NE(out.find("  O   47.96 %  " + std::string(19, '#') + "\n"), std::string::npos);
    for (char c : out) EXPECT_TRUE(c > 0 && c < 0x7F);
    // One element is the whole bar; an electron has none to draw.
    EXPECT_NE(Bars("O2", false).find("100.00 %  " + std::string(40, '#')), std::string::npos);
    EXPECT_EQ(Bars("e^-", false), "");
}

}  // namespace
