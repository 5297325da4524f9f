// Water of crystallisation and combustion analysis with nitrogen, against
// textbook examples worked by hand from the 2021 weights (H 1.008, C 12.011,
// N 14.007, O 15.999, S 32.06, Ca 40.078, Cu 63.546, Ba 137.33, Cl 35.45).
#include <gtest/gtest.h>

#include <string>

#include "chem/empirical.h"
#include "chem/empirical_question.h"

using namespace portalix::chem;

namespace {

constexpr double kCuSO4 = 63.546 + 32.06 + 4 * 15.999;  // 159.602
constexpr double kWater = 2 * 1.008 + 15.999;           // 18.015

Result<EmpiricalResult> Answer(const EmpiricalFields& fields) {
    auto q = ReadEmpiricalQuestion(fields);
    if (!q) return q.error().error;
    return AnswerEmpirical(*q);
}

TEST(ChemHydrate, WaterOfCrystallisationFromTheMassesOfSaltAndWater) {
    // 1.60 / 159.602 = 0.010025 mol CuSO4, 0.90 / 18.015 = 0.049958 mol
    // water: x = 4.983, CuSO4.5H2O; the same with the water typed first.
    const double x = (0.90 / kWater) / (1.60 / kCuSO4);
    for (const char* parts : {"CuSO4=1.60g H2O=0.90g", "H2O=0.90g, CuSO4=1.60g"}) {
        auto r = Answer({parts, "", ""});
        ASSERT_TRUE(r.ok()) << parts << ": " << r.error().message;
        EXPECT_EQ(r->empirical, "CuSO4.5H2O") << parts;
        ASSERT_TRUE(r->water.has_value());
        EXPECT_NEAR(*r->water, x, 1e-9);
        EXPECT_NEAR(r->offPercent, 100 * (5 - x) / x, 1e-6);
        EXPECT_NEAR(r->empiricalMass, kCuSO4 + 5 * kWater, 1e-9);
    }
}

TEST(ChemHydrate, WaterOfCrystallisationFromAHeating) {
    // BaCl2.2H2O: 2.44 g heated to 2.08 g; 0.36 g water, x = 2.0005.
    auto barium = Answer({"BaCl2", "", "", "2.44g", "2.08g"});
    ASSERT_TRUE(barium.ok()) << barium.error().message;
    EXPECT_EQ(barium->empirical, "BaCl2.2H2O");
    EXPECT_NEAR(*barium->water, (0.36 / kWater) / (2.08 / (137.33 + 2 * 35.45)), 1e-6);
    EXPECT_EQ(barium->working.steps.front(), "m(H2O) = 2.44 g - 2.08 g = 0.36 g");
    // Plaster of Paris, CaSO4.1/2H2O: x = 0.500, written 2CaSO4.H2O (x2).
    auto plaster = Answer({"CaSO4", "", "", "1.4514g", "1.3613g"});
    ASSERT_TRUE(plaster.ok()) << plaster.error().message;
    EXPECT_EQ(plaster->empirical, "2CaSO4.H2O");
    EXPECT_EQ(plaster->multiplier, 2);
    // 0.01 g of water to 2.49 g of CuSO4 is x = 0.036: no whole formula,
    // never 28 CuSO4 to one water.
    auto little = Answer({"CuSO4", "", "", "2.50g", "2.49g"});
    ASSERT_TRUE(little.ok()) << little.error().message;
    EXPECT_FALSE(little->fits);
}

TEST(ChemHydrate, NoWaterOrAMixOfPartsIsRefusedAtItsColumn) {
    struct Case {
        EmpiricalFields fields;
        int field, column;
        const char* message;
    };
    const Case cases[] = {
        // The anhydrous mass equal to the hydrated, or more: no water lost.
        {{"CuSO4", "", "", "2.50g", "2.50g"},
         kEmpiricalAnhydrous,
         1,
         "the anhydrous mass must be less than the hydrated: no water was lost"},
        {{"CuSO4", "", "", "2.50g", " 2.60g"},
         kEmpiricalAnhydrous,
         2,
         "the anhydrous mass must be less than the hydrated: no water was lost"},
        {{"CuSO4=1.60g H2O=0g", "", ""}, kEmpiricalParts, 17, "a mass must be more than 0"},
        {{"CuSO4 H2O", "", "", "2.50g", "1.60g"},
         kEmpiricalParts,
         7,
         "with the hydrated and anhydrous masses, name the salt alone, such as CuSO4"},
        {{"CuSO4", "", "", "2.50g", ""},
         kEmpiricalAnhydrous,
         0,
         "give the anhydrous mass too, the mass after heating, such as 1.60g"},
        {{"SO4^2-=1.60g H2O=0.90g", "", ""},
         kEmpiricalParts,
         1,
         "a part is an element or a neutral formula, not an ion"},
    };
    for (const Case& c : cases) {
        auto q = ReadEmpiricalQuestion(c.fields);
        ASSERT_FALSE(q.ok()) << c.fields.parts;
        EXPECT_EQ(q.error().field, c.field) << c.fields.parts;
        EXPECT_EQ(q.error().error.column, c.column) << c.fields.parts;
        EXPECT_EQ(q.error().error.message, c.message) << c.fields.parts;
    }
    // Elements and formulas mixed: at the part of the other kind.
    auto mixed = Answer({"Cu=1.60g H2O=0.90g", "", ""});
    ASSERT_FALSE(mixed.ok());
    EXPECT_EQ(mixed.error().column, 10);
}

TEST(ChemCombustion, NitrogenWeighedAsNN2OrAmmonia) {
    // Glycine: C 0.2641 x 12.011/44.009 = 0.07208 g, H 0.1351 x 2.016/18.015
    // = 0.01512 g, N 0.0420 g, O by difference 0.09600 g: 2 : 5 : 1 : 2.
    const double c = 0.2641 * 12.011 / 44.009, h = 0.1351 * 2 * 1.008 / kWater;
    for (const char* nitrogen : {"N=0.0420g", "N2=0.0420g", "NH3=0.05107g"}) {
        const std::string parts = std::string("CO2=0.2641g H2O=0.1351g ") + nitrogen;
        auto r = Answer({parts, "", "0.2252g"});
        ASSERT_TRUE(r.ok()) << nitrogen << ": " << r.error().message;
        EXPECT_EQ(r->empirical, "C2H5NO2") << nitrogen;
        ASSERT_EQ(r->amounts.size(), 4u);
        // NH3: 0.05107 x 14.007 / 17.031 = 0.04200 g of nitrogen.
        EXPECT_NEAR(r->amounts[2], 0.0420, 5e-6) << nitrogen;
        EXPECT_NEAR(r->amounts[3], 0.2252 - c - h - r->amounts[2], 1e-9) << nitrogen;
    }
    // More carbon, hydrogen and nitrogen than the sample is a wrong mass.
    auto heavy = Answer({"CO2=0.2641g H2O=0.1351g N=0.2000g", "", "0.2252g"});
    ASSERT_FALSE(heavy.ok());
    EXPECT_NE(heavy.error().message.find("carbon, hydrogen and nitrogen"), std::string::npos);
    // The nitrogen once: N= after N2= is given twice, at its part.
    auto twice = ReadEmpiricalQuestion({"CO2=1g H2O=1g N2=0.1g N=0.1g", "", "1g"});
    ASSERT_FALSE(twice.ok());
    EXPECT_EQ(twice.error().error.message, "the nitrogen is given twice");
    EXPECT_EQ(twice.error().error.column, 23);
}

}  // namespace
