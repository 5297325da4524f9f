// The calculator on the terminals a school has: without colour the
// answers say how a mark is shown, not that it is red.
#include <gtest/gtest.h>

#include "calculator_support.h"

namespace portalix {
namespace {

using namespace test;

// 2H2 + O2 -> 2H2O with 4.0 g of each: H2 is 1.98 mol, O2 0.125 mol, so O2
// limits.
std::vector<std::string> Limited() {
    return Join({{"R", keys::kEnter},
                 Typed("2H2 + O2 -> 2H2O"),
                 {keys::kTab},
                 Typed("H2=4.0g O2=4.0g"),
                 {keys::kEnter}});
}

TEST(CalculatorTerminalsTest, TheLimitingReactantIsSaidToBeRedOnlyInColour) {
    SimMachine colour;
    RunScript(colour, Limited());
    EXPECT_GT(RowWith(colour, "Limiting reactant: " + Shown("O2") + " (in red)"), 0)
        << ScreenText(colour);
    SimMachine::Options options;
    options.adapter = AdapterKind::Monochrome;
    SimMachine mono(options);
    RunScript(mono, Limited());
    EXPECT_GT(RowWith(mono, "Limiting reactant: " + Shown("O2") + " (marked)"), 0)
        << ScreenText(mono);
    EXPECT_EQ(RowWith(mono, "red"), 0) << ScreenText(mono);
}

// A task's answer on a display that shows the loaded glyphs or shows their
// plain stand-ins (a terminal whose characters are not UTF-8).
void Answer(SimMachine& m, const std::string& letter, const std::string& typed, bool glyphsShown) {
    m.showsGlyphs = glyphsShown;
    RunScript(m, Join({{letter, keys::kEnter}, Typed(typed), {keys::kEnter}}));
}

// CuSO4.5H2O holds Cu 1, S 1, O 4 + 5 = 9, H 10: with no carbon the Hill
// order is alphabetical, CuH10O9S.
TEST(CalculatorTerminalsTest, TheHillFormulaKeepsEachCountWithItsElementWhereSubscriptsFallBack) {
    SimMachine drawn;
    Answer(drawn, "M", "CuSO4.5H2O", true);
    const int line = RowWith(drawn, "Hill formula  " + Shown("CuH10O9S") + " ");
    ASSERT_GT(line, 0) << ScreenText(drawn);
    EXPECT_NE(drawn.rowShown(line).find("Hill formula  CuH₁₀O₉S "), std::string::npos);

    SimMachine plain;
    Answer(plain, "M", "CuSO4.5H2O", false);
    const int separated = RowWith(plain, "Hill formula  Cu H10 O9 S ");
    ASSERT_GT(separated, 0) << ScreenText(plain);
    EXPECT_NE(plain.rowShown(separated).find("Hill formula  Cu H10 O9 S "), std::string::npos);
    EXPECT_EQ(RowWith(plain, "H10O9"), 0) << ScreenText(plain);
}

// Where the small digits and signs show as plain ones, formulas and
// equations read as balornix writes them: the charge after its "^" (SO42-
// would run the charge into the count) and the arrows as typed.
TEST(CalculatorTerminalsTest, WhereSubscriptsFallBackChemistryReadsAsPlainText) {
    const struct {
        std::string letter, typed;
        std::vector<std::string> rows;
    } cases[] = {
        {"M", "SO4^2-", {"SO4^2-", "Hill formula  O4 S^2- "}},
        {"B", "H2 + O2 -> H2O", {"2H2 + O2 -> 2H2O"}},
    };
    for (const auto& c : cases) {
        SimMachine m;
        Answer(m, c.letter, c.typed, false);
        for (const std::string& row : c.rows)
            EXPECT_GT(RowWith(m, row), 0) << row << "\n" << ScreenText(m);
    }
}

}  // namespace
}  // namespace portalix
