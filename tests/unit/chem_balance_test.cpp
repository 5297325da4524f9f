// Balancing against hand-checked balanced equations.
#include <gtest/gtest.h>

#include "chem/balance.h"

using namespace portalix::chem;

namespace {

struct BalanceCase {
    const char* equation;
    const char* balanced;
};

TEST(ChemBalance, FindsTheSmallestWholeCoefficients) {
    const BalanceCase cases[] = {
        {"H2 + O2 -> H2O", "2H2 + O2 -> 2H2O"},
        {"C3H8 + O2 -> CO2 + H2O", "C3H8 + 5O2 -> 3CO2 + 4H2O"},
        {"Na+ + Cl- -> NaCl", "Na^+ + Cl^- -> NaCl"},
        {"H2+O2->H2O", "2H2 + O2 -> 2H2O"},
        {"Zn^2+ + e^- -> Zn", "Zn^2+ + 2e^- -> Zn"},
        {"MnO4^- + Fe^2+ + H^+ -> Mn^2+ + Fe^3+ + H2O",
         "MnO4^- + 5Fe^2+ + 8H^+ -> Mn^2+ + 5Fe^3+ + 4H2O"},
        {"K4Fe(CN)6 + KMnO4 + H2SO4 -> KHSO4 + Fe2(SO4)3 + MnSO4 + HNO3 + CO2 + H2O",
         "10K4Fe(CN)6 + 122KMnO4 + 299H2SO4 -> 162KHSO4 + 5Fe2(SO4)3 + 122MnSO4 + 60HNO3 + "
         "60CO2 + 188H2O"},
        {"H2O2 + MnO2 -> H2O + O2 + MnO2", "2H2O2 + MnO2 -> 2H2O + O2 + MnO2"},
    };
    for (const BalanceCase& c : cases) {
        auto eq = ParseEquation(c.equation);
        ASSERT_TRUE(eq.ok()) << c.equation << ": " << eq.error().message << " at "
                             << eq.error().column;
        BalanceResult r = Balance(*eq);
        ASSERT_EQ(r.status, BalanceStatus::Balanced) << c.equation << ": " << r.reason;
        EXPECT_EQ(EquationText(*eq, r.coefficients, false), c.balanced);
    }
}

}  // namespace
