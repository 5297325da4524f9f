// pH against hand-worked textbook values at 298 K (Kw = 1.00e-14): strong
// acids and bases, a weak acid by the quadratic, a buffer, and the faults.
#include <gtest/gtest.h>

#include <cmath>

#include "chem/ph_question.h"

namespace portalix::chem {
namespace {

Result<PhResult> PhOf(const PhFields& fields) {
    auto question = ReadPhQuestion(fields);
    if (!question) return question.error().error;
    return SolutionPh(*question);
}

TEST(Ph, TextbookValuesForEveryKind) {
    struct Case {
        PhFields fields;
        const char* kind;
        double ph;
        int decimals;
    };
    // Weak acid by hand: x = (-1.8e-5 + sqrt(1.8e-5^2 + 4 x 1.8e-5 x 0.100)) / 2
    // = 1.3327e-3, pH 2.8753.  Ammonia: Kb = 1e-14 / 5.6e-10 = 1.786e-5.
    const double kb = 1e-14 / 5.6e-10;
    const double oh = (-kb + std::sqrt(kb * kb + 4 * kb * 0.100)) / 2;
    const Case cases[] = {
        {{"HCl=0.0100M", "", ""}, "strong acid", 2.0, 2},
        {{"NaOH=0.0100M", "", ""}, "strong base", 12.0, 2},
        {{"H2SO4=0.0500M", "", ""}, "strong acid", 1.0, 2},
        {{"Ca(OH)2=0.0050M", "", ""}, "strong base", 12.0, 2},
        {{"HCl=0.1M", "", ""}, "strong acid", 1.0, 1},
        {{"CH3COOH=0.100M", "1.8e-5", ""}, "weak acid", 2.8752770615, 2},
        {{"CH3COOH=0.100M CH3COONa=0.100M", "1.8e-5", ""}, "buffer", 4.7447274949, 2},
        {{"CH3COONa=0.100M CH3COOH=0.200M", "", "4.76"}, "buffer", 4.76 - std::log10(2.0), 2},
        {{"NH3=0.100M", "", ""}, "weak base", 14 + std::log10(oh), 2},
        {{"NH3=0.100M NH4Cl=0.100M", "", ""}, "buffer", -std::log10(5.6e-10), 2},
    };
    for (const Case& c : cases) {
        auto r = PhOf(c.fields);
        ASSERT_TRUE(r) << c.fields.solutes << ": " << r.error().message;
        EXPECT_EQ(r->kind, c.kind) << c.fields.solutes;
        EXPECT_NEAR(r->ph, c.ph, 1e-8) << c.fields.solutes;
        EXPECT_NEAR(r->poh, 14 - c.ph, 1e-8) << c.fields.solutes;
        EXPECT_NEAR(r->hydrogen * r->hydroxide, 1e-14, 1e-22) << c.fields.solutes;
        EXPECT_EQ(r->decimals, c.decimals) << c.fields.solutes;
    }
    // The approximation sqrt(Ka c) is said with its own value: pH 2.872.
    auto weak = PhOf({"CH3COOH=0.100M", "1.8e-5", ""});
    ASSERT_TRUE(weak && weak->approximatePh);
    EXPECT_NEAR(*weak->approximatePh, -std::log10(std::sqrt(1.8e-6)), 1e-9);
    // The table's Ka (1.8e-5, pKa 4.756) when none is given.
    auto table = PhOf({"CH3COOH=0.100M", "", ""});
    ASSERT_TRUE(table);
    EXPECT_NEAR(table->ph, 2.8752770615, 1e-8);
}

TEST(Ph, FaultsAreRefused) {
    const PhFields bad[] = {
        {"HCl=-0.1M", "", ""},           // a negative concentration
        {"HCl=0M", "", ""},              // none at all
        {"C2H5OH=0.1M", "", ""},         // in no table, no Ka
        {"CH3COONa=0.1M", "", ""},       // a salt alone
        {"HCl=0.1M NaOH=0.1M", "", ""},  // no buffer pair
        {"HCl=1.0e-8M", "", ""},         // water's ions decide
        {"HF=0.1M", "1e-3", "3"},        // Ka and pKa both
        {"HCl", "", ""},                 // no concentration
    };
    for (const PhFields& f : bad) EXPECT_FALSE(PhOf(f)) << f.solutes;
    auto negative = ReadPhQuestion({"HCl=-0.1M", "", ""});
    ASSERT_FALSE(negative);
    EXPECT_EQ(negative.error().error.column, 5);
}

}  // namespace
}  // namespace portalix::chem
