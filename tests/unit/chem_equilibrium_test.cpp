// Equilibrium constants against hand-worked values: Kc and its units from
// the powers of the equation, Kp in the pressure's unit, the ICE table.
#include <gtest/gtest.h>

#include "chem/equilibrium_question.h"

namespace portalix::chem {
namespace {

Result<EquilibriumResult> KOf(const EquilibriumFields& fields) {
    auto question = ReadEquilibriumQuestion(fields);
    if (!question) return question.error().error;
    return EquilibriumConstant(*question);
}

TEST(Equilibrium, ConstantsWithTheirUnits) {
    struct Case {
        EquilibriumFields fields;
        const char* symbol;
        double value;
        const char* units;
    };
    const Case cases[] = {
        // 0.20^2 / (0.50 x 1.5^3) = 0.04 / 1.6875
        {{"N2 + 3H2 <=> 2NH3", "N2=0.50M H2=1.5M NH3=0.20M", "", ""},
         "Kc",
         0.04 / 1.6875,
         "mol^-2 dm^6"},
        // The reverse: its units inverted.
        {{"2NH3 <=> N2 + 3H2", "N2=0.50M H2=1.5M NH3=0.20M", "", ""},
         "Kc",
         1.6875 / 0.04,
         "mol^2 dm^-6"},
        // 0.50^2 / (0.10^2 x 0.20) = 125
        {{"2SO2 + O2 <=> 2SO3", "SO2=0.10atm O2=0.20atm SO3=0.50atm", "", ""}, "Kp", 125, "atm^-1"},
        // No change in moles: no units.
        {{"H2 + I2 <=> 2HI", "H2=0.22M I2=0.22M HI=1.56M", "", ""}, "Kc", 1.56 * 1.56 / 0.0484, ""},
        // The solids left out: Kc = [CO2].
        {{"CaCO3(s) <=> CaO(s) + CO2(g)", "CO2=0.020M", "", ""}, "Kc", 0.020, "mol dm^-3"},
        // ICE: x = 1.56 / 2 = 0.78, [H2] = [I2] = 0.22 in 1.00 dm3.
        {{"H2 + I2 <=> 2HI", "H2=1.00mol I2=1.00mol", "HI=1.56mol", "1.00dm3"},
         "Kc",
         1.56 * 1.56 / 0.0484,
         ""},
        // ICE in 2.00 dm3: [HI] 0.78, [H2] = [I2] = 0.5 - 0.39 = 0.11.
        {{"H2 + I2 <=> 2HI", "H2=1.00mol I2=1.00mol", "HI=1.56mol", "2.00dm3"},
         "Kc",
         0.78 * 0.78 / (0.11 * 0.11),
         ""},
        // ICE: x = 0.20, N2 0.80, H2 2.40, NH3 0.40.
        {{"N2 + 3H2 <=> 2NH3", "N2=1.00M H2=3.00M", "NH3=0.40M", ""},
         "Kc",
         0.16 / (0.80 * 2.4 * 2.4 * 2.4),
         "mol^-2 dm^6"},
    };
    for (const Case& c : cases) {
        auto r = KOf(c.fields);
        ASSERT_TRUE(r) << c.fields.equation << ": " << r.error().message;
        EXPECT_EQ(r->symbol, c.symbol);
        EXPECT_NEAR(r->value, c.value, c.value * 1e-9) << c.fields.equation;
        EXPECT_EQ(r->units, c.units) << c.fields.equation;
    }
    auto ice = KOf({"N2 + 3H2 <=> 2NH3", "N2=1.00M H2=3.00M", "NH3=0.40M", ""});
    ASSERT_TRUE(ice);
    ASSERT_EQ(ice->ice.size(), 3u);
    EXPECT_NEAR(ice->ice[1].change, -0.60, 1e-12);
    EXPECT_NEAR(ice->ice[1].equilibrium, 2.40, 1e-12);
}

TEST(Equilibrium, FaultsAreRefused) {
    const EquilibriumFields bad[] = {
        {"N2 + 3H2 <=> 2NH3", "N2=-0.50M H2=1.5M NH3=0.20M", "", ""},       // negative
        {"N2 + 3H2 <=> 2NH3", "N2=0.50M H2=1.5M", "", ""},                  // one missing
        {"N2 + 3H2 <=> 2NH3", "N2=0.50M H2=1.5atm NH3=0.20M", "", ""},      // units mixed
        {"N2 + 3H2 <=> 2NH3", "Xe=0.50M", "", ""},                          // not in it
        {"N2 + 3H2 <=> 2NH3", "N2=1.00mol H2=3.00mol", "NH3=0.40mol", ""},  // no volume
        {"N2 + 3H2 <=> 2NH3", "N2=0.10M H2=3.00M", "NH3=0.40M", ""},        // N2 below none
        {"N2 + H2 <=> 2NH3", "N2=0.50M H2=1.5M NH3=0.20M", "", ""},         // unbalanced as written
    };
    for (const EquilibriumFields& f : bad) EXPECT_FALSE(KOf(f)) << f.amounts;
}

}  // namespace
}  // namespace portalix::chem
