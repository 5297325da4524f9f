// Calorimetry against hand-worked textbook values: q = m c dT and the
// molar enthalpy change, signed by the temperature's change.
#include <gtest/gtest.h>

#include "chem/enthalpy_question.h"
#include "chem/heat_question.h"
#include "chem/level_diagram.h"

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

Result<EnthalpyResult> EnthalpyOf(std::string_view equation, std::string_view given = "") {
    auto question = ReadEnthalpyQuestion({equation, given});
    if (!question) return question.error().error;
    return ReactionEnthalpy(*question);
}

TEST(Enthalpy, HessLawFromTheTableWithItsStatesAndSigns) {
    struct Case {
        const char* equation;
        const char* given;
        double kj;  // worked by hand from the table's values
    };
    const Case cases[] = {
        // -393.51 + 2(-285.83) - (-74.81)
        {"CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)", "", -890.36},
        // -393.51 + 2(-241.83) - (-74.81): water as steam gives out less
        {"CH4(g) + 2O2(g) -> CO2(g) + 2H2O(g)", "", -802.36},
        // -634.92 + (-393.51) - (-1206.92): endothermic
        {"CaCO3(s) -> CaO(s) + CO2(g)", "", 178.49},
        // 2(-46.11), balanced by the engine
        {"N2 + H2 -> NH3", "", -92.22},
        // 16(-393.51) + 18(-285.83) - 2(-250.1)
        {"C8H18(l) + O2 -> CO2 + H2O(l)", "C8H18(l)=-250.1", -10940.9},
        // A value given stands over the table's: -393.51 + 2(-285.83) + 74.8
        {"CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)", "CH4=-74.8", -890.37},
    };
    for (const Case& c : cases) {
        auto r = EnthalpyOf(c.equation, c.given);
        ASSERT_TRUE(r) << c.equation << ": " << r.error().message;
        EXPECT_NEAR(r->kjPerMole, c.kj, 1e-6) << c.equation;
        EXPECT_EQ(r->working.notes.back(), c.kj < 0
                                               ? "dH is negative: the reaction is exothermic"
                                               : "dH is positive: the reaction is endothermic");
    }
}

TEST(Enthalpy, WhatTheTableCannotDecideIsAskedFor) {
    // Water without its state: (l) and (g) differ.
    auto water = EnthalpyOf("H2 + O2 -> H2O");
    ASSERT_FALSE(water);
    EXPECT_NE(water.error().message.find("H2O needs its state"), std::string::npos);
    // A species the table lacks is named with the option that gives it.
    auto octane = EnthalpyOf("C8H18(l) + O2 -> CO2 + H2O(l)");
    ASSERT_FALSE(octane);
    EXPECT_NE(octane.error().message.find("--dfh C8H18(l)=VALUE"), std::string::npos);
    // Coefficients written that do not balance are not silently changed.
    EXPECT_FALSE(EnthalpyOf("CH4(g) + O2(g) -> CO2(g) + 2H2O(l)"));
    EXPECT_FALSE(ReadEnthalpyQuestion({"H2 + O2 -> H2O(l)", "H2O=abc"}));
    EXPECT_FALSE(ReadEnthalpyQuestion({"H2 + O2 -> H2O(l)", "-285"}));
}

// No reaction, and a change of 0, are neither exothermic nor endothermic:
// never called endothermic for want of a minus sign.
TEST(Enthalpy, NothingChangingAndNoChangeAreNotEndothermic) {
    for (const char* same : {"C(s) -> C(s)", "C(s) + O2(g) -> O2(g) + C(s)"}) {
        auto r = EnthalpyOf(same);
        ASSERT_FALSE(r) << same;
        EXPECT_EQ(r.error().message, "every species is on both sides: nothing changes") << same;
    }
    // 2 x 10.00 - 20.00 = 0.00 kJ/mol.
    auto zero = EnthalpyOf("N2O4(g) -> 2NO2(g)", "N2O4(g)=20.00,NO2(g)=10.00");
    ASSERT_TRUE(zero) << zero.error().message;
    EXPECT_EQ(EnthalpyChangeText(*zero), "dH = 0.00 kJ/mol (neither exothermic nor endothermic)");
    EXPECT_EQ(zero->working.notes.back(),
              "dH is 0 to the data's decimals: the reaction is neither exothermic nor endothermic");
    const LevelGlyphs ascii{"-", "|", "^", "v"};
    const auto rows = LevelDiagram(
        *zero, [](const std::string& f) { return f; }, ascii);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "  --------  N2O4(g) and 2NO2(g)");
    // Just off 0 at the data's decimals (0.01) keeps its sign and its arrow.
    auto small = EnthalpyOf("N2O4(g) -> 2NO2(g)", "N2O4(g)=20.00,NO2(g)=10.01");
    ASSERT_TRUE(small);
    EXPECT_EQ(EnthalpyChangeText(*small), "dH = 0.02 kJ/mol (endothermic)");
    EXPECT_EQ(LevelDiagram(
                  *small, [](const std::string& f) { return f; }, ascii)
                  .size(),
              5u);
}

}  // namespace
}  // namespace portalix::chem
