// Reacting quantities against textbook worked examples, recomputed by hand
// from the 2021 weights (Mg 24.305, O 15.999, H 1.008, C 12.011, Ca 40.078,
// N 14.007, Na 22.990, Cl 35.45).
#include <gtest/gtest.h>

#include <algorithm>

#include "chem/reacting.h"

using namespace portalix::chem;

namespace {

struct Reaction {
    Equation equation;
    ReactRequest request;

    explicit Reaction(const char* text) : equation(*ParseEquation(text)) {}
    Reaction& Given(const char* species, const char* amount) {
        request.amounts.push_back({*FindSpecies(equation, species), *ParseAmount(amount)});
        return *this;
    }
    size_t Index(const char* species) const { return *FindSpecies(equation, species); }
    ReactResult Run() const {
        auto result = React(equation, request);
        EXPECT_TRUE(result.ok()) << result.error().message;
        return result.ok() ? *result : ReactResult{};
    }
};

// What mass of magnesium oxide forms when 4.86 g of magnesium burns?
TEST(ChemReacting, FromAMass) {
    Reaction r("Mg + O2 -> MgO");
    r.Given("Mg", "4.86g");
    ReactResult result = r.Run();
    EXPECT_EQ(result.coefficients, (std::vector<std::string>{"2", "1", "2"}));
    EXPECT_NEAR(result.species[r.Index("MgO")].grams, 8.0591, 1e-4);
    EXPECT_NEAR(result.species[r.Index("O2")].moles, 0.099979, 1e-6);
    EXPECT_TRUE(result.species[r.Index("O2")].excess);
    EXPECT_EQ(result.limiting, r.Index("Mg"));
    EXPECT_EQ(result.figures, 3);
}

// 4.0 g of hydrogen and 2 mol of oxygen: hydrogen runs out first (1.984 mol
// needs 0.992 mol O2), 35.74 g of water forms and 1.008 mol of O2 is left.
TEST(ChemReacting, LimitingReactantAndWhatIsLeft) {
    Reaction r("H2 + O2 -> H2O");
    r.Given("H2", "4.0g").Given("O2", "2mol");
    ReactResult result = r.Run();
    size_t h2 = r.Index("H2"), o2 = r.Index("O2"), water = r.Index("H2O");
    EXPECT_EQ(result.limiting, h2);
    EXPECT_TRUE(result.species[h2].limiting);
    EXPECT_FALSE(result.species[o2].limiting);
    EXPECT_NEAR(result.species[water].grams, 35.744, 1e-3);
    EXPECT_EQ(*result.species[h2].leftMoles, 0);
    EXPECT_NEAR(*result.species[o2].leftMoles, 1.007937, 1e-6);
    EXPECT_NEAR(*result.species[o2].leftGrams, 32.252, 1e-3);
    EXPECT_FALSE(result.species[water].leftMoles.has_value());

    // 28.0 g N2 with 8.0 g H2: nitrogen limits; 34.04 g NH3, 1.955 g H2 left.
    Reaction ammonia("N2 + H2 -> NH3");
    ammonia.Given("N2", "28.0g").Given("H2", "8.0g");
    ReactResult made = ammonia.Run();
    EXPECT_EQ(made.limiting, ammonia.Index("N2"));
    EXPECT_NEAR(made.species[ammonia.Index("NH3")].grams, 34.045, 1e-3);
    EXPECT_NEAR(*made.species[ammonia.Index("H2")].leftGrams, 1.955, 1e-3);
}

// What is left of each reactant given an amount, worked by hand: the
// given moles less coefficient x extent, and its grams at the molar mass.
TEST(ChemReacting, WhatIsLeftOfEachReactantGiven) {
    struct Case {
        const char* equation;
        std::vector<std::pair<const char*, const char*>> given;
        const char* species;
        double leftMoles, leftGrams;
    } cases[] = {
        // 16.0 g O2 (31.998) is 0.500031 mol and uses 1.000063 mol of the
        // 4.0 / 2.016 = 1.984127 mol H2: 0.984064 mol, 1.983874 g left.
        {"2H2 + O2 -> 2H2O", {{"H2", "4.0g"}, {"O2", "16.0g"}}, "H2", 0.984064, 1.983874},
        {"2H2 + O2 -> 2H2O", {{"H2", "4.0g"}, {"O2", "16.0g"}}, "O2", 0, 0},
        // 0.100 mol HCl uses 0.0500 mol of the 10.0 / 100.086 = 0.0999141 mol
        // CaCO3: 0.0499141 mol, 4.99570 g left.
        {"CaCO3 + 2HCl -> CaCl2 + H2O + CO2",
         {{"CaCO3", "10.0g"}, {"HCl", "50.0cm3@2.00M"}},
         "CaCO3",
         0.0499141,
         4.99570},
        // 2.43 g Mg (24.305) is 0.0999794 mol and uses 0.0499897 mol of the
        // 0.100 mol O2: 0.0500103 mol, 1.600229 g left.
        {"2Mg + O2 -> 2MgO", {{"Mg", "2.43g"}, {"O2", "0.100mol"}}, "O2", 0.0500103, 1.600229},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.equation) + ", " + c.species);
        Reaction r(c.equation);
        for (const auto& [species, amount] : c.given) r.Given(species, amount);
        const ReactResult result = r.Run();
        const SpeciesQuantity& q = result.species[r.Index(c.species)];
        ASSERT_TRUE(q.leftMoles.has_value() && q.leftGrams.has_value());
        EXPECT_NEAR(*q.leftMoles, c.leftMoles, 1e-6);
        EXPECT_NEAR(*q.leftGrams, c.leftGrams, 1e-5);
    }
}

// A titration: 25.0 cm3 of 0.100 M NaOH needs 12.5 cm3 of 0.200 M HCl, and
// 12.5 cm3 of 0.100 M H2SO4.
TEST(ChemReacting, FromASolution) {
    Reaction r("NaOH + HCl -> NaCl + H2O");
    r.Given("NaOH", "25.0cm3@0.100M").Given("HCl", "@0.200M");
    ReactResult result = r.Run();
    ASSERT_TRUE(result.species[r.Index("HCl")].volumeDm3.has_value());
    EXPECT_NEAR(*result.species[r.Index("HCl")].volumeDm3, 0.0125, 1e-12);
    EXPECT_NEAR(*result.species[r.Index("NaOH")].volumeDm3, 0.025, 1e-12);
    EXPECT_NEAR(result.species[r.Index("NaCl")].grams, 0.0025 * 58.44, 1e-9);

    Reaction sulfuric("H2SO4 + NaOH -> Na2SO4 + H2O");
    sulfuric.Given("NaOH", "25.0cm3@0.100M").Given("H2SO4", "@0.100M");
    ReactResult acid = sulfuric.Run();
    EXPECT_NEAR(*acid.species[sulfuric.Index("H2SO4")].volumeDm3, 0.0125, 1e-12);
}

// Heating 10.0 g of CaCO3 gives 0.09991 mol CO2: 2.398 dm3 at RTP, 2.238
// dm3 at STP.  Working backwards, 1.2 dm3 of CO2 at RTP needs 5.004 g.
TEST(ChemReacting, GasVolumes) {
    Reaction r("CaCO3 -> CaO + CO2(g)");
    r.Given("CaCO3", "10.0g").Given("CO2", "@RTP");
    ReactResult rtp = r.Run();
    EXPECT_NEAR(*rtp.species[r.Index("CO2")].volumeDm3, 2.3979, 1e-4);
    EXPECT_FALSE(rtp.species[r.Index("CaO")].volumeDm3.has_value());

    Reaction s("CaCO3 -> CaO + CO2(g)");
    s.Given("CaCO3", "10.0g");
    s.request.gas = *ParseGasConditions("STP");
    EXPECT_NEAR(*s.Run().species[s.Index("CO2")].volumeDm3, 2.2381, 1e-4);

    Reaction back("CaCO3 -> CaO + CO2");
    back.Given("CO2", "1.2dm3@RTP");
    ReactResult needed = back.Run();
    EXPECT_NEAR(needed.species[back.Index("CaCO3")].grams, 5.0043, 1e-4);
    EXPECT_FALSE(needed.limiting.has_value());
    EXPECT_FALSE(needed.species[back.Index("CaCO3")].excess);

    // pV = nRT: 0.100 mol of gas at 298 K and 100 kPa is 2.478 dm3.
    Reaction t("CaCO3 -> CaO + CO2(g)");
    t.Given("CaCO3", "10.0086g");
    t.request.gas = *ParseGasConditions("298K,100kPa");
    EXPECT_NEAR(*t.Run().species[t.Index("CO2")].volumeDm3, 2.4777, 1e-4);
}

// 10.0 g of CaCO3 can give 5.603 g of CaO; 5.00 g obtained is an 89.24 % yield.
TEST(ChemReacting, PercentageYield) {
    Reaction r("CaCO3 -> CaO + CO2");
    r.Given("CaCO3", "10.0g");
    r.request.actual = GivenAmount{r.Index("CaO"), *ParseAmount("5.00g")};
    ReactResult result = r.Run();
    EXPECT_NEAR(*result.theoreticalGrams, 5.6029, 1e-4);
    EXPECT_NEAR(*result.actualGrams, 5.00, 1e-12);
    EXPECT_NEAR(*result.percentageYield, 89.240, 1e-3);
}

// Atom economy: CaO from limestone 56.03 %, ethanol from glucose 51.14 %.
TEST(ChemReacting, AtomEconomy) {
    Reaction lime("CaCO3 -> CaO + CO2");
    lime.Given("CaCO3", "1mol");
    lime.request.economyProduct = lime.Index("CaO");
    EXPECT_NEAR(*lime.Run().atomEconomy, 56.029, 1e-3);

    Reaction fermentation("C6H12O6 -> C2H5OH + CO2");
    fermentation.Given("C6H12O6", "1mol");
    fermentation.request.economyProduct = fermentation.Index("C2H5OH");
    EXPECT_NEAR(*fermentation.Run().atomEconomy, 51.143, 1e-3);
}

// Making 36.0 g of water takes 1.998 mol (4.029 g) of H2 and 31.97 g of O2.
TEST(ChemReacting, FromAProductBackToTheReactants) {
    Reaction r("H2 + O2 -> H2O");
    r.Given("H2O", "36.0g");
    ReactResult result = r.Run();
    EXPECT_NEAR(result.species[r.Index("H2")].grams, 4.0286, 1e-4);
    EXPECT_NEAR(result.species[r.Index("O2")].grams, 31.971, 1e-3);
}

TEST(ChemReacting, UsesGivenCoefficientsThatBalance) {
    Reaction r("2H2 + O2 -> 2H2O");
    r.Given("O2", "0.5mol");
    EXPECT_NEAR(r.Run().species[r.Index("H2O")].moles, 1.0, 1e-12);
}

TEST(ChemReacting, RefusesWhatHasNoAnswer) {
    struct Case {
        const char* equation;
        const char* species;
        const char* amount;
        const char* says;
    };
    const Case cases[] = {
        {"H2 + O2 -> 2H2O", "H2", "1mol", "do not balance: H is 2 on the left and 4 on the right"},
        {"H2 + O2 -> H2O + Xe", "H2", "1mol", "cannot be balanced"},
        {"C + O2 -> CO + CO2", "C", "1mol", "more than one balance"},
    };
    for (const Case& c : cases) {
        Reaction r(c.equation);
        r.Given(c.species, c.amount);
        auto result = React(r.equation, r.request);
        ASSERT_FALSE(result.ok()) << c.equation;
        EXPECT_NE(result.error().message.find(c.says), std::string::npos) << result.error().message;
    }
    Reaction none("H2 + O2 -> H2O");
    EXPECT_FALSE(React(none.equation, none.request).ok());
    Reaction both("H2 + O2 -> H2O");
    both.Given("H2", "1mol").Given("H2O", "1mol");
    EXPECT_FALSE(React(both.equation, both.request).ok());
}

}  // namespace

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The worked solution a teacher writes: 10.0 g of CaCO3 is 10.0 / 100.09 =
// 0.09991 mol (a guard digit carried), and 0.09991 x 56.08 = 5.603, 5.60 g
// of CaO.
TEST(ChemReacting, StepsOfAReactingMass) {
    Reaction r("CaCO3 -> CaO + CO2");
    r.Given("CaCO3", "10.0g");
    const std::vector<std::string> steps = r.Run().working.steps;
    const std::vector<std::string> expected = {
        "M(CaCO3) = 40.078 + 12.011 + 3 x 15.999 = 100.09 g/mol",
        "n = m / M = 10.0 g \u00F7 100.09 g/mol = 0.09991 mol",
        "ratio CaCO3 : CaO = 1 : 1",
        "m(CaO) = 0.09991 mol x 56.08 g/mol = 5.60 g",
    };
    ASSERT_GE(steps.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4), expected);
    EXPECT_TRUE(Contains(steps, "m(CO2) = 0.09991 mol x 44.01 g/mol = 4.40 g"));
}

// Gases: a (g) label or the table of usual gases, never (s), (l) or (aq).
TEST(ChemReacting, WhichSpeciesGetAGasVolume) {
    Reaction r("CaCO3 -> CaO + CO2");
    r.Given("CaCO3", "10.0g");
    r.request.gas = *ParseGasConditions("RTP");
    ReactResult result = r.Run();
    ASSERT_TRUE(result.species[r.Index("CO2")].volumeDm3.has_value());
    EXPECT_NEAR(*result.species[r.Index("CO2")].volumeDm3, 24.0 * 10.0 / 100.086, 1e-9);
    EXPECT_FALSE(result.species[r.Index("CaO")].volumeDm3.has_value());
    EXPECT_TRUE(Contains(result.working.notes, "CO2 taken as a gas (no state label given)"));

    Reaction labelled("H2O(l) -> H2(g) + O2(g)");
    labelled.Given("H2O", "9.0g");
    labelled.request.gas = *ParseGasConditions("STP");
    ReactResult l = labelled.Run();
    EXPECT_FALSE(l.species[labelled.Index("H2O")].volumeDm3.has_value());
    EXPECT_TRUE(l.species[labelled.Index("H2")].volumeDm3.has_value());
    EXPECT_TRUE(l.working.notes.empty());

    Reaction dissolved("Mg + HCl(aq) -> MgCl2(aq) + H2(aq)");
    dissolved.Given("Mg", "1.0g");
    dissolved.request.gas = *ParseGasConditions("RTP");
    ReactResult d = dissolved.Run();
    for (const SpeciesQuantity& q : d.species) EXPECT_FALSE(q.volumeDm3.has_value());
    ASSERT_EQ(d.working.notes.size(), 1u);

    Reaction solid("CaCO3(s) -> CaO(s) + CO2(g)");
    solid.Given("CaCO3", "1.0dm3@RTP");
    EXPECT_FALSE(React(solid.equation, solid.request).ok());
}

TEST(ChemReacting, YieldAboveTheTheoreticalIsWarned) {
    Reaction r("CaCO3 -> CaO + CO2");
    r.Given("CaCO3", "10.0g");
    r.request.actual = GivenAmount{r.Index("CaO"), *ParseAmount("6.00g")};
    ReactResult result = r.Run();
    ASSERT_EQ(result.working.warnings.size(), 1u);
    EXPECT_EQ(result.working.warnings[0],
              "more than the theoretical yield: the product may be wet or impure, or a mass is "
              "wrong");
    r.request.actual = GivenAmount{r.Index("CaO"), *ParseAmount("5.00g")};
    EXPECT_TRUE(r.Run().working.warnings.empty());
}

// Absurd amounts are errors naming the amount, never inf or nan.
// The readers refuse numbers beyond any measurement; amounts made by a
// caller are not read, so the results are checked as well.
TEST(ChemReacting, ResultsThatAreNotFiniteAreErrors) {
    auto made = [](Amount::Kind kind, double quantity) {
        Amount amount;
        amount.kind = kind;
        amount.quantity = quantity;
        amount.figures = 3;
        return amount;
    };
    Reaction huge("H2 + O2 -> H2O");
    huge.request.amounts.push_back({huge.Index("H2O"), made(Amount::Kind::Moles, 1e308)});
    auto r = React(huge.equation, huge.request);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("H2O"), std::string::npos) << r.error().message;

    Reaction yield("CaCO3 -> CaO + CO2");
    yield.request.amounts.push_back({yield.Index("CaCO3"), made(Amount::Kind::Mass, 1e-300)});
    yield.request.actual = GivenAmount{yield.Index("CaO"), made(Amount::Kind::Mass, 1e300)};
    EXPECT_FALSE(React(yield.equation, yield.request).ok());

    Reaction hot("CaCO3 -> CaO + CO2(g)");
    hot.Given("CaCO3", "10.0g");
    GasConditions beyond;
    beyond.kind = GasConditions::Kind::Custom;
    beyond.kelvin = 1e308;
    beyond.pascals = 1;
    hot.request.gas = beyond;
    auto h = React(hot.equation, hot.request);
    ASSERT_FALSE(h.ok());
    EXPECT_NE(h.error().message.find("gas conditions"), std::string::npos) << h.error().message;
}

}  // namespace
