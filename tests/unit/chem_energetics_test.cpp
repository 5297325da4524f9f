// Calorimetry against hand-worked textbook values: q = m c dT and the
// molar enthalpy change, signed by the temperature's change.
#include <gtest/gtest.h>

#include "chem/heat_question.h"

namespace portalix::chem {
namespace {

Result<HeatResult> HeatOf(const HeatFields& fields) {
    auto question = ReadHeatQuestion(fields);
    EXPECT_TRUE(question) << question.error().error.message;
    if (!question) return question.error().error;
    return Heat(*question);
}

TEST(Heat, WaterWarmedGivesQAndASignedMolarEnthalpy) {
    // 50.0 g x 4.18 J/(g K) x 6.5 K = 1358.5 J; / 0.0250 mol = 54.34 kJ/mol.
    auto q = HeatOf({"50.0g", "+6.5K", "", "", ""});
    ASSERT_TRUE(q);
    EXPECT_DOUBLE_EQ(q->joules, 1358.5);
    EXPECT_FALSE(q->kilojoulesPerMole);
    auto rise = HeatOf({"50.0g", "+6.5K", "", "0.0250", ""});
    ASSERT_TRUE(rise);
    EXPECT_NEAR(*rise->kilojoulesPerMole, -54.34, 1e-9);
    // NaOH 1.00 g is 1.00 / 40.00 mol (22.990 + 15.999 + 1.008).
    auto of = HeatOf({"50.0g", "+6.5K", "", "", "NaOH=1.00g"});
    ASSERT_TRUE(of);
    EXPECT_NEAR(*of->kilojoulesPerMole, -1.3585 / (1.00 / 39.997), 1e-3);
    // A fall: endothermic, dH positive; another liquid's c.
    auto fall = HeatOf({"100g", "-2.1K", "2.44", "0.0100mol", ""});
    ASSERT_TRUE(fall);
    EXPECT_NEAR(*fall->kilojoulesPerMole, 100 * 2.44 * 2.1 / 1000 / 0.0100, 1e-9);
    EXPECT_GT(*fall->kilojoulesPerMole, 0);
}

TEST(Heat, BadInputsAreRefusedInTheirField) {
    struct Case {
        HeatFields fields;
        int field;
    };
    const Case cases[] = {
        {{"-50g", "+6.5K", "", "", ""}, kHeatMass},
        {{"50g", "6.5", "", "", ""}, kHeatChange},
        {{"50g", "+6.5K", "0", "", ""}, kHeatCapacity},
        {{"50g", "+6.5K", "", "-0.1", ""}, kHeatMoles},
        {{"50g", "+6.5K", "", "0.1", "NaOH=1g"}, kHeatOf},
        {{"50g", "+6.5K", "", "", "Xx=1g"}, kHeatOf},
    };
    for (const Case& c : cases) {
        auto question = ReadHeatQuestion(c.fields);
        ASSERT_FALSE(question) << c.fields.mass << c.fields.change;
        EXPECT_EQ(question.error().field, c.field) << question.error().error.message;
    }
    auto same = ReadHeatQuestion({"50g", "0K", "", "", ""});
    ASSERT_TRUE(same);
    EXPECT_FALSE(Heat(*same));
}

}  // namespace
}  // namespace portalix::chem
