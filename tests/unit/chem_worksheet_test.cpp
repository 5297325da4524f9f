// The rest of the worksheet against textbook worked examples, recomputed by
// hand from the 2021 weights (C 12.011, H 1.008, O 15.999, Mg 24.305,
// Fe 55.845, Na 22.990, Cl 35.45, K 39.098, Mn 54.938, Cu 63.546, S 32.06).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chem/empirical.h"
#include "chem/gas_volume.h"
#include "chem/number_format.h"
#include "chem/oxidation.h"
#include "chem/part_percent.h"
#include "chem/solution.h"

using namespace portalix::chem;

namespace {

std::vector<ElementPart> Parts(std::initializer_list<const char*> texts) {
    std::vector<ElementPart> parts;
    for (const char* t : texts) {
        auto part = ParseElementPart(t);
        EXPECT_TRUE(part.ok()) << t << ": " << part.error().message;
        if (part) parts.push_back(*part);
    }
    return parts;
}

bool HasStep(const AnswerWorking& w, const std::string& step) {
    return std::find(w.steps.begin(), w.steps.end(), step) != w.steps.end();
}

std::string Steps(const AnswerWorking& w) {
    std::string all;
    for (const auto& s : w.steps) all += s + "\n";
    return all;
}

struct EmpiricalCase {
    std::vector<const char*> parts;
    std::optional<double> molarMass;
    const char* empirical;
    int multiplier;
    const char* molecular;
};

// Glucose from its percentages; magnesium oxide from masses; iron(III)
// oxide needs x2 (Fe 1 : O 1.50); magnetite x3 (1 : 1.33); butadiene's
// C2H3 x2 with its molar mass; C 1 : H 1.25 needs x4.
TEST(ChemEmpirical, TextbookCompositions) {
    const EmpiricalCase cases[] = {
        {{"C=40.00%", "H=6.71%", "O=53.29%"}, 180.16, "CH2O", 1, "C6H12O6"},
        {{"Mg=2.40g", "O=1.60g"}, std::nullopt, "MgO", 1, ""},
        {{"Fe=69.94%", "O=30.06%"}, std::nullopt, "Fe2O3", 2, ""},
        {{"Fe=72.36%", "O=27.64%"}, std::nullopt, "Fe3O4", 3, ""},
        {{"C=88.82%", "H=11.18%"}, 54.09, "C2H3", 2, "C4H6"},
        {{"C=90.50%", "H=9.50%"}, std::nullopt, "C4H5", 4, ""},
    };
    for (const EmpiricalCase& c : cases) {
        std::vector<ElementPart> parts;
        for (const char* p : c.parts) parts.push_back(*ParseElementPart(p));
        auto r = Empirical(parts, c.molarMass);
        ASSERT_TRUE(r.ok()) << c.empirical << ": " << r.error().message;
        EXPECT_TRUE(r->fits) << c.empirical << "\n" << Steps(r->working);
        EXPECT_EQ(r->empirical, c.empirical);
        EXPECT_EQ(r->multiplier, c.multiplier) << c.empirical;
        EXPECT_EQ(r->molecular, c.molecular) << c.empirical;
    }
    auto glucose = Empirical(Parts({"C=40.00%", "H=6.71%", "O=53.29%"}), 180.16);
    EXPECT_EQ(glucose->factor, 6);
    EXPECT_NEAR(glucose->empiricalMass, 30.026, 1e-3);  // 12.011 + 2 x 1.008 + 15.999
    EXPECT_NEAR(glucose->ratios[1], 1.9988, 1e-3);      // (6.71 / 1.008) / (40.00 / 12.011)
    EXPECT_TRUE(HasStep(glucose->working, "empirical formula CH2O")) << Steps(glucose->working);
}

TEST(ChemEmpirical, DataThatFitNoSimpleRatioAreSaidSo) {
    // C 1 : H 1.446 fits nothing up to x8 (x2 gives 2.89, x7 10.12, x8 11.57).
    auto r = Empirical({{kCarbon, 1.0, false, 3}, {kHydrogen, 1.446 * 1.008 / 12.011, false, 3}});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r->fits);
    EXPECT_TRUE(r->empirical.empty());

    // A molar mass that is no whole multiple: no molecular formula.
    auto off = Empirical(Parts({"C=40.00%", "H=6.71%", "O=53.29%"}), 100.0);
    ASSERT_TRUE(off.ok());
    EXPECT_FALSE(off->multipleFits);
    EXPECT_TRUE(off->molecular.empty());

    // Absurd figures (found by the fuzz target) are no formula, never a
    // count or factor beyond what an integer holds.
    auto vast = Empirical(Parts({"C=40.00%", "H=6.71%", "O=53.29%"}), 1.8e11);
    ASSERT_TRUE(vast.ok());
    EXPECT_FALSE(vast->multipleFits);
    EXPECT_FALSE(vast->factor.has_value());
    auto lopsided = Empirical({{kCarbon, 1e-300, false, 3}, {kHydrogen, 1e300, false, 3}});
    ASSERT_TRUE(lopsided.ok());
    EXPECT_FALSE(lopsided->fits);

    // Percentages that do not add up are answered with a warning.
    auto short_ = Empirical(Parts({"C=40.00%", "H=6.71%", "O=43.29%"}));
    ASSERT_TRUE(short_.ok());
    ASSERT_EQ(short_->working.warnings.size(), 1u);
    EXPECT_EQ(short_->working.warnings[0], "the percentages add up to 90.00 %, not 100 %");
}

TEST(ChemEmpirical, BadPartsNameTheColumn) {
    struct Bad {
        const char* text;
        int column;
    } cases[] = {{"C", 1}, {"Xx=4g", 1}, {"C=4", 4}, {"C=4cm3", 4}, {"C=-4g", 3}, {"C=abc", 3}};
    for (const Bad& b : cases) {
        auto r = ParseElementPart(b.text);
        ASSERT_FALSE(r.ok()) << b.text;
        EXPECT_EQ(r.error().column, b.column) << b.text << ": " << r.error().message;
    }
}

// The parts of `line` (one blank between), their columns counted in it.
std::vector<ElementPart> PartsOfLine(const std::string& line) {
    std::vector<ElementPart> parts;
    for (size_t at = 0; at < line.size();) {
        const size_t end = std::min(line.find(' ', at), line.size());
        auto part = ParseElementPart(line.substr(at, end - at));
        EXPECT_TRUE(part.ok()) << line;
        if (!part) return parts;
        parts.push_back(*part);
        parts.back().column += static_cast<int>(at);
        parts.back().valueColumn += static_cast<int>(at);
        at = end + 1;
    }
    return parts;
}

TEST(ChemEmpirical, FaultsBetweenPartsPointAtTheFaultyPart) {
    struct Fault {
        std::string message;
        int column;
    };
    const std::string mixed = "give every element as a percentage, or every one as a mass";
    const struct {
        const char* line;
        std::vector<Fault> faults;
    } cases[] = {
        // The second C, where it was typed.
        {"C=40% H=6.7% C=53.3%", {{"C is given twice", 14}}},
        // The mass among percentages, at its value.
        {"C=40% H=2g", {{mixed, 9}}},
        {"Mg=2.40g O=60%", {{mixed, 12}}},
        {"C=40% H=120%", {{"H: a percentage by mass is at most 100 %", 9}}},
        // Every fault of the line, in text order.
        {"C=40% C=50% H=2g O=1.0%", {{"C is given twice", 7}, {mixed, 15}}},
    };
    for (const auto& c : cases) {
        auto r = Empirical(PartsOfLine(c.line));
        ASSERT_FALSE(r.ok()) << c.line;
        std::vector<Fault> got = {{r.error().message, r.error().column}};
        for (const ChemFault& f : r.error().more) got.push_back({f.message, f.column});
        ASSERT_EQ(got.size(), c.faults.size()) << c.line << ": " << r.error().message;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].message, c.faults[k].message) << c.line;
            EXPECT_EQ(got[k].column, c.faults[k].column) << c.line << ": " << got[k].message;
        }
    }
    // A part that was never typed points nowhere.
    auto twice = Empirical({{kCarbon, 1, false, 3}, {kCarbon, 2, false, 3}});
    ASSERT_FALSE(twice.ok());
    EXPECT_EQ(twice.error().column, 0);
}

// 0.255 g of a compound of C, H and O burns to 0.561 g CO2 and 0.306 g
// H2O: C 0.1531 g, H 0.03424 g, O 0.06765 g; 0.01275 : 0.03397 : 0.004228
// mol = 3.01 : 8.03 : 1, propanol C3H8O.
TEST(ChemEmpirical, CombustionAnalysis) {
    auto r = CombustionAnalysis(0.255, 0.561, 0.306, 3);
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_EQ(r->empirical, "C3H8O");
    EXPECT_NEAR(r->moles[0], 0.561 / 44.009, 1e-6);
    EXPECT_NEAR(r->moles[1], 2 * 0.306 / 18.015, 1e-6);
    EXPECT_TRUE(r->working.steps[0].starts_with("m(C) = 0.561 g CO2 x 12.011"))
        << Steps(r->working);
    // Methane: 0.160 g gives 0.440 g CO2 and 0.360 g H2O, no oxygen left.
    auto methane = CombustionAnalysis(0.160, 0.440, 0.360, 3);
    ASSERT_TRUE(methane.ok());
    EXPECT_EQ(methane->empirical, "CH4");
    EXPECT_EQ(methane->working.notes.size(), 1u);
    // More carbon and hydrogen than the sample weighed is a wrong mass.
    EXPECT_FALSE(CombustionAnalysis(0.100, 0.440, 0.360, 3).ok());
}

// 5.85 g of NaCl made up to 250 cm3: 0.1001 mol, 0.400 mol/dm3, 23.4 g/dm3.
TEST(ChemSolution, ConcentrationFromMassAndVolume) {
    auto r = MakeSolution(*ParseFormula("NaCl"), *ParseAmount("5.85g"), *ParseVolume("250cm3"));
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_NEAR(r->moles, 5.85 / 58.44, 1e-9);
    EXPECT_EQ(FormatSignificant(r->molPerDm3, r->figures), "0.400");
    EXPECT_EQ(FormatSignificant(r->gramsPerDm3, r->figures), "23.4");
    EXPECT_TRUE(
        HasStep(r->working, "c = n / V = 0.1001 mol \u00F7 0.250 dm3 (250 cm3) = 0.400 mol/dm3"))
        << Steps(r->working);
}

// 25.0 cm3 of 2.00 M diluted to 0.100 M: 500 cm3 in all, 475 cm3 of water.
TEST(ChemSolution, Dilution) {
    auto r = Dilute(*ParseAmount("25.0cm3@2.00M"), *ParseConcentration("0.100M"));
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_NEAR(r->finalDm3, 0.500, 1e-12);
    EXPECT_NEAR(r->waterDm3, 0.475, 1e-12);
    EXPECT_TRUE(HasStep(r->working,
                        "water to add = V2 - V1 = 0.5000 dm3 (500.0 cm3) - 0.0250 dm3 (25.0 cm3) = "
                        "0.475 dm3 (475 cm3)"))
        << Steps(r->working);
    EXPECT_FALSE(Dilute(*ParseAmount("25.0cm3@0.100M"), *ParseConcentration("2.00M")).ok());
}

// 1.00 mol at 298 K and 100 kPa: 8.314 x 298 / 100000 m3 = 24.8 dm3; 2.40
// dm3 of CO2 at RTP is 0.100 mol, 4.40 g.
TEST(ChemGas, VolumesAndMasses) {
    GasRequest ideal;
    ideal.amount = *ParseAmount("1.00mol");
    ideal.at = *ParseGasConditions("298K,100kPa");
    auto r = GasVolume(ideal);
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_NEAR(r->volumeDm3, 8.314462618 * 298 / 100, 1e-9);
    EXPECT_EQ(FormatSignificant(r->volumeDm3, r->figures), "24.8");
    EXPECT_EQ(ideal.at.Described(), "298 K and 100 kPa");

    GasRequest co2;
    co2.substance = *ParseFormula("CO2");
    co2.plainVolumeDm3 = ParseVolume("2.40dm3")->value;
    co2.plainVolumeFigures = 3;
    auto c = GasVolume(co2);
    ASSERT_TRUE(c.ok()) << c.error().message;
    EXPECT_NEAR(c->moles, 0.100, 1e-12);
    EXPECT_EQ(FormatSignificant(*c->grams, c->figures), "4.40");

    GasRequest solid = co2;
    solid.substance = *ParseFormula("CO2(s)");
    EXPECT_FALSE(GasVolume(solid).ok());
    GasRequest hot = ideal;
    hot.at.kind = GasConditions::Kind::Custom;  // made by a caller: no reader bounds it
    hot.at.kelvin = 1e308;
    hot.at.pascals = 1;
    EXPECT_FALSE(GasVolume(hot).ok());
}

struct StateCase {
    const char* formula;
    std::vector<std::pair<const char*, const char*>> states;
};

TEST(ChemOxidation, SchoolRules) {
    const StateCase cases[] = {
        {"KMnO4", {{"K", "+1"}, {"Mn", "+7"}, {"O", "-2"}}},
        {"Fe3O4", {{"Fe", "+8/3"}, {"O", "-2"}}},
        {"H2O2", {{"H", "+1"}, {"O", "-1"}}},
        {"KO2", {{"K", "+1"}, {"O", "-1/2"}}},
        {"OF2", {{"O", "+2"}, {"F", "-1"}}},
        {"NaH", {{"Na", "+1"}, {"H", "-1"}}},
        {"LiAlH4", {{"Li", "+1"}, {"Al", "+3"}, {"H", "-1"}}},
        {"NH4^+", {{"N", "-3"}, {"H", "+1"}}},
        {"Cr2O7^2-", {{"Cr", "+6"}, {"O", "-2"}}},
        {"FeCl3", {{"Fe", "+3"}, {"Cl", "-1"}}},
        {"CH4", {{"C", "-4"}, {"H", "+1"}}},
        {"C6H12O6", {{"C", "0"}, {"H", "+1"}, {"O", "-2"}}},
        {"S4O6^2-", {{"S", "+5/2"}, {"O", "-2"}}},
        {"O2", {{"O", "0"}}},
        {"Fe^3+", {{"Fe", "+3"}}},
        {"ClO^-", {{"Cl", "+1"}, {"O", "-2"}}},
    };
    for (const StateCase& c : cases) {
        OxidationResult r = OxidationStates(*ParseFormula(c.formula));
        ASSERT_TRUE(r.assigned) << c.formula << ": " << r.reason;
        ASSERT_EQ(r.states.size(), c.states.size()) << c.formula;
        for (size_t i = 0; i < c.states.size(); ++i) {
            EXPECT_EQ(ElementById(r.states[i].element).symbol, c.states[i].first) << c.formula;
            EXPECT_EQ(r.states[i].state.Text(), c.states[i].second) << c.formula;
        }
    }
    EXPECT_NEAR(OxidationStates(*ParseFormula("Fe3O4")).states[0].state.Value(), 8.0 / 3, 1e-15);
    // Chalcopyrite: Cu and Fe could each take several states.
    OxidationResult two = OxidationStates(*ParseFormula("CuFeS2"));
    EXPECT_FALSE(two.assigned);
    EXPECT_TRUE(two.reason.starts_with("cannot be assigned by the rules")) << two.reason;
}

TEST(ChemOxidation, WhatIsOxidisedAndReduced) {
    auto eq = ParseEquation("Fe^2+ + MnO4^- + H^+ -> Fe^3+ + Mn^2+ + H2O");
    ASSERT_TRUE(eq.ok());
    RedoxResult r = RedoxChanges(*eq);
    ASSERT_EQ(r.oxidised.size(), 1u);
    ASSERT_EQ(r.reduced.size(), 1u);
    EXPECT_EQ(ElementById(r.oxidised[0].element).symbol, "Fe");
    EXPECT_EQ(r.oxidised[0].from.Text(), "+2");
    EXPECT_EQ(r.oxidised[0].to.Text(), "+3");
    EXPECT_EQ(ElementById(r.reduced[0].element).symbol, "Mn");
    EXPECT_EQ(r.reduced[0].to.Text(), "+2");
    EXPECT_TRUE(HasStep(r.working, "Mn is reduced: +7 in MnO4^- to +2 in Mn^2+"))
        << Steps(r.working);

    RedoxResult none = RedoxChanges(*ParseEquation("NaOH + HCl -> NaCl + H2O"));
    EXPECT_TRUE(none.oxidised.empty() && none.reduced.empty());
    ASSERT_EQ(none.working.notes.size(), 1u);
}

// Water of crystallisation: 5 x 18.015 / 249.68 = 36.08 % (python3-
// periodictable's older weights give 36.076 %); ammonium in (NH4)2SO4:
// 2 x 18.039 / 132.14 = 27.30 %.
TEST(ChemPartPercent, HydrateWaterAndGroups) {
    auto water = PercentOfPart(*ParseFormula("CuSO4.5H2O"), *ParseFormula("H2O"));
    ASSERT_TRUE(water.ok()) << water.error().message;
    EXPECT_EQ(water->count, 5);
    EXPECT_EQ(FormatFixed(water->percent, 2), "36.08");
    auto ammonium = PercentOfPart(*ParseFormula("(NH4)2SO4"), *ParseFormula("NH4"));
    ASSERT_TRUE(ammonium.ok());
    EXPECT_EQ(ammonium->count, 2);
    EXPECT_EQ(FormatFixed(ammonium->percent, 2), "27.30");
    // Groups as written: 2 OH in Ca(OH)2 (2 x 17.007 / 74.092 = 45.91 %),
    // one in ethanoic acid; oxygen in glucose is every O atom (53.28 %).
    const struct {
        const char* whole;
        const char* part;
        int64_t count;
        const char* percent;
    } groups[] = {
        {"Ca(OH)2", "OH", 2, "45.91"}, {"CH3COOH", "OH", 1, "28.32"}, {"C6H12O6", "O", 6, "53.28"}};
    for (const auto& g : groups) {
        auto r = PercentOfPart(*ParseFormula(g.whole), *ParseFormula(g.part));
        ASSERT_TRUE(r.ok()) << g.whole;
        EXPECT_EQ(r->count, g.count) << g.whole;
        EXPECT_EQ(FormatFixed(r->percent, 2), g.percent) << g.whole;
    }
    EXPECT_FALSE(PercentOfPart(*ParseFormula("NaCl"), *ParseFormula("H2O")).ok());
    EXPECT_FALSE(PercentOfPart(*ParseFormula("C6H12O6"), *ParseFormula("H2O")).ok());
}

}  // namespace
