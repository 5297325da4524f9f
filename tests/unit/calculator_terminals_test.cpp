// The calculator on the terminals a school has: without colour the
// answers say how a mark is shown, not that it is red.
#include <gtest/gtest.h>

#include "calculator_support.h"

namespace portalix {
namespace {

using test::Join;
using test::RowWith;
using test::RunScript;
using test::ScreenText;
using test::Typed;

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
    EXPECT_GT(RowWith(colour, "Limiting reactant: " + test::Shown("O2") + " (in red)"), 0)
        << ScreenText(colour);
    SimMachine::Options options;
    options.adapter = AdapterKind::Monochrome;
    SimMachine mono(options);
    RunScript(mono, Limited());
    EXPECT_GT(RowWith(mono, "Limiting reactant: " + test::Shown("O2") + " (marked)"), 0)
        << ScreenText(mono);
    EXPECT_EQ(RowWith(mono, "red"), 0) << ScreenText(mono);
}

}  // namespace
}  // namespace portalix
