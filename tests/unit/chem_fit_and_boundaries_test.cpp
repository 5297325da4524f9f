// Where an answer turns on a boundary or a fit: equal concentrations, a
// volume at 1 dm3, an empirical ratio that needs a large multiplier, a
// measured molar mass a little off.  The values are worked by hand from the
// 2021 weights (Fe 55.845, O 15.999, C 12.011, H 1.008).
#include <gtest/gtest.h>

#include <string>

#include "chem/empirical.h"
#include "chem/formula.h"
#include "chem/gas_volume.h"
#include "chem/reacting_steps.h"
#include "chem/solution.h"
#include "chem/working_numbers.h"

using namespace portalix::chem;

namespace {

std::vector<ElementPart> Parts(std::initializer_list<const char*> texts) {
    std::vector<ElementPart> parts;
    for (const char* t : texts) parts.push_back(*ParseElementPart(t));
    return parts;
}

std::string All(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// 25 cm3 of 0.1 M: the same concentration wanted is no dilution, however
// it is written; just below it a little water, just above it a refusal.
TEST(ChemDilutionBoundary, TheStocksOwnConcentrationAddsNoWater) {
    for (const char* wanted : {"0.1M", "0.100M", "0.1000M"}) {
        auto r = Dilute(*ParseAmount("25cm3@0.1M"), *ParseConcentration(wanted));
        ASSERT_TRUE(r.ok()) << wanted << ": " << r.error().message;
        EXPECT_EQ(r->waterDm3, 0) << wanted;
        EXPECT_EQ(r->finalDm3, 0.025) << wanted;
        ASSERT_EQ(r->working.notes.size(), 1u) << wanted;
        EXPECT_EQ(r->working.notes[0],
                  "the stock already has the concentration wanted: add no water");
    }
    // 0.0999 M: 25 x 0.1 / 0.0999 = 25.025025 cm3, 0.025025 cm3 of water.
    auto below = Dilute(*ParseAmount("25cm3@0.1M"), *ParseConcentration("0.0999M"));
    ASSERT_TRUE(below.ok());
    EXPECT_NEAR(below->waterDm3, 2.5025025e-5, 1e-12);
    EXPECT_TRUE(below->working.notes.empty());
    // 0.1001 M is more than the stock: refused, both said to the figures typed.
    auto above = Dilute(*ParseAmount("25cm3@0.1M"), *ParseConcentration("0.1001M"));
    ASSERT_FALSE(above.ok());
    EXPECT_EQ(above.error().message,
              "dilution lowers the concentration: 0.1001 mol/dm3 is more than the 0.1000 mol/dm3 "
              "of the stock");
}

// The cm3 beside a volume is for one that shows below 1 dm3.
TEST(ChemVolumeShown, TheCubicCentimetresStopAtOneCubicDecimetre) {
    EXPECT_EQ(VolumeShown(0.999, 3), "0.999 dm3 (999 cm3)");
    EXPECT_EQ(VolumeShown(1.0, 3), "1.00 dm3");
    EXPECT_EQ(VolumeShown(1.001, 4), "1.001 dm3");
    // 0.9996 shows as 1.00 dm3: no "(1.00e+03 cm3)" beside it.
    EXPECT_EQ(VolumeShown(0.9996, 3), "1.00 dm3");
    EXPECT_EQ(VolumeShown(0.0125, 3), "0.0125 dm3 (12.5 cm3)");
    // Through a dilution: 100 cm3 of 1.00 M to 0.100 M is 1.00 dm3 in all.
    auto at = Dilute(*ParseAmount("100cm3@1.00M"), *ParseConcentration("0.100M"));
    ASSERT_TRUE(at.ok());
    EXPECT_EQ(VolumeShown(at->finalDm3, at->figures), "1.00 dm3");
    auto under = Dilute(*ParseAmount("99.9cm3@1.00M"), *ParseConcentration("0.100M"));
    EXPECT_EQ(VolumeShown(under->finalDm3, under->figures), "0.999 dm3 (999 cm3)");
}

// Fe 1.12 / 55.845 = 0.020056 mol, O 0.45 / 15.999 = 0.028127 mol: 1 : 1.4025.
// x5 gives 7.012, Fe5O7, 0.17 % off; Fe3O4 (1.333) is 4.9 % off and Fe2O3
// (1.5) 7.0 %.  0.45 g has 2 figures (+-1.1 %), so x5 is warned of.
TEST(ChemEmpiricalFit, ALargeMultiplierForCoarseDataIsWarnedOf) {
    auto r = Empirical(Parts({"Fe=1.12g", "O=0.45g"}));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->empirical, "Fe5O7");
    EXPECT_EQ(r->multiplier, 5);
    EXPECT_NEAR(r->ratios[1], (0.45 / 15.999) / (1.12 / 55.845), 1e-12);
    ASSERT_EQ(r->working.notes.size(), 1u);
    EXPECT_EQ(r->working.notes[0],
              "Fe5O7 (x5) is 0.17 % off the mole ratio found; the nearest simpler: Fe3O4 4.9 % "
              "off, Fe2O3 7.0 % off");
    ASSERT_EQ(r->working.warnings.size(), 1u);
    EXPECT_NE(r->working.warnings[0].find("Fe5O7 needs x5, and data to 2 significant figures"),
              std::string::npos);
    // 0.46 g: 1 : 1.4336, x7 10.04 (Fe7O10), as coarse: warned too, never a
    // clean answer; Fe2O3 is 4.6 % off.
    auto more = Empirical(Parts({"Fe=1.12g", "O=0.46g"}));
    ASSERT_TRUE(more.ok());
    EXPECT_EQ(more->multiplier, 7);
    EXPECT_EQ(more->working.warnings.size(), 1u);
    EXPECT_NE(more->working.notes[0].find("Fe2O3 4.6 % off"), std::string::npos);
    // The same iron oxide measured to 4 figures is Fe2O3 with no word.
    auto clean = Empirical(Parts({"Fe=69.94%", "O=30.06%"}));
    EXPECT_EQ(clean->empirical, "Fe2O3");
    EXPECT_TRUE(clean->working.notes.empty());
    EXPECT_TRUE(clean->working.warnings.empty());
}

// Heptane: C 83.9 / 12.011 = 6.985, H 16.1 / 1.008 = 15.97, 1 : 2.2865; x7
// gives 16.006: C7H16, within what 3 figures allow, so no warning.
TEST(ChemEmpiricalFit, MultipliersUpToEightAsRealCompoundsNeed) {
    auto heptane = Empirical(Parts({"C=83.9%", "H=16.1%"}));
    ASSERT_TRUE(heptane.ok());
    EXPECT_TRUE(heptane->fits);
    EXPECT_EQ(heptane->empirical, "C7H16");
    EXPECT_EQ(heptane->multiplier, 7);
    EXPECT_TRUE(heptane->working.warnings.empty()) << All(heptane->working.warnings);
    // Toluene C7H8: C 91.25 %, H 8.75 % (84.077 and 8.064 of 92.141).
    auto toluene = Empirical(Parts({"C=91.25%", "H=8.75%"}));
    EXPECT_EQ(toluene->empirical, "C7H8");
    // C8H9 (C 91.37 %, H 8.63 %: 96.088 and 9.072 of 105.16) needs x8.
    auto x8 = Empirical(Parts({"C=91.37%", "H=8.63%"}));
    EXPECT_EQ(x8->empirical, "C8H9");
    EXPECT_EQ(x8->multiplier, 8);
    // Precise data that miss whole numbers at x8 by more than their figures
    // allow: C 1 : H 1.37 is 10.96 at x8 (C8H11), warned of as chance.
    auto loose =
        Empirical({{kCarbon, 1.0, false, 4}, {kHydrogen, 1.37 * 1.008 / 12.011, false, 4}});
    EXPECT_EQ(loose->empirical, "C8H11");
    ASSERT_EQ(loose->working.warnings.size(), 1u);
    EXPECT_NE(loose->working.warnings[0].find("the fit may be chance"), std::string::npos);
}

// The same heptane with one-decimal masses: 83.9 / 12.0 = 6.992, 16.1 / 1.0,
// 1 : 2.3027.  The first multiplier within 0.1 of whole is x3 (6.908: C3H7,
// 1.3 % off), but x7 (16.119: C7H16, 16/7 against 2.3027 is 0.74 % off) fits
// more closely, so the answer must not stand alone.  CH2 from 1 : 2.09
// (4.3 % off) has no close fit up to x8 (C8H17 is 1.7 % off): no warning.
TEST(ChemEmpiricalFit, ACloserFitAtALargerMultiplierIsSaid) {
    auto heptane = Empirical(Parts({"C=83.9%", "H=16.1%"}), std::nullopt, WeightTable::School);
    ASSERT_TRUE(heptane.ok());
    EXPECT_EQ(heptane->empirical, "C3H7");
    ASSERT_EQ(heptane->working.warnings.size(), 1u) << All(heptane->working.warnings);
    EXPECT_EQ(heptane->working.warnings[0],
              "C7H16 (x7, 0.74 % off) fits the mole ratio more closely than C3H7: the data do "
              "not decide between them; more significant figures would");
    auto loose =
        Empirical({{kCarbon, 1.0, false, 4}, {kHydrogen, 2.09 * 1.008 / 12.011, false, 4}});
    ASSERT_TRUE(loose.ok());
    EXPECT_EQ(loose->empirical, "CH2");
    EXPECT_TRUE(loose->working.warnings.empty()) << All(loose->working.warnings);
}

// CH2O is 30.026 g/mol; glucose 6 x 30.026 = 180.156.  176 is 5.86 times it:
// 6, 2.3 % below, said so.  The limits: within 5 % and a quarter of the way
// to the next multiple.
TEST(ChemEmpiricalFit, AMeasuredMolarMassTakesTheNearestMultipleWithinItsTolerance) {
    const auto glucose = Parts({"C=40.00%", "H=6.71%", "O=53.29%"});
    auto near = Empirical(glucose, 176.0);
    ASSERT_TRUE(near.ok());
    EXPECT_EQ(near->molecular, "C6H12O6");
    EXPECT_NEAR(near->multipleOffPercent, 100 * (176 - 180.156) / 180.156, 1e-3);
    ASSERT_EQ(near->working.warnings.size(), 1u);
    EXPECT_EQ(near->working.warnings[0],
              "the molar mass given, 176 g/mol, is 2.3 % below 6 x CH2O: taken as C6H12O6");
    auto exact = Empirical(glucose, 180.16);
    EXPECT_TRUE(exact->working.warnings.empty());
    // 5.66 and 6.29 times: more than a quarter of the way to another multiple.
    EXPECT_FALSE(Empirical(glucose, 170.0)->multipleFits);
    EXPECT_FALSE(Empirical(glucose, 189.0)->multipleFits);
    // Once CH2O itself: 31.5 is 4.9 % above 30.026, 31.6 5.2 %.
    EXPECT_EQ(Empirical(glucose, 31.5)->molecular, "CH2O");
    EXPECT_FALSE(Empirical(glucose, 31.6)->multipleFits);
}

// The working's numbers: a result is computed from the numbers shown, and
// where it would round otherwise than the engine's own value the working
// is made again with a guard digit more.
TEST(ChemWorkingNumbers, AResultRecomputesAndEndsOnTheAnswer) {
    // 2.40 / 24.305 = 0.098745: carried as 0.09875 it would round to 0.0988
    // against the answer's 0.0987, so the working carries 0.098745.
    const auto steps = BuildWorking(3, [](WorkingNumbers& n, std::vector<std::string>& out) {
        const ShownNumber mass = n.Given(2.40, 3);
        const ShownNumber weight = WorkingNumbers::Exact("24.305", 24.305);
        out.push_back(n.Carried(mass / weight).text);
    });
    EXPECT_EQ(steps, std::vector<std::string>{"0.098745"});
    // Data keep every digit typed; 0.245 / 2.00 is 0.1225, shown 0.123.
    WorkingNumbers n(3, 0);
    EXPECT_EQ(n.Given(12.48).text, "12.48");
    EXPECT_EQ(n.Given(0.025).text, "0.0250");
    EXPECT_EQ(n.Given(40.0, 4).text, "40.00");
    EXPECT_EQ(n.Result(n.Given(0.245) / n.Given(2.00)).text, "0.123");
    EXPECT_EQ(n.MolarMass(24.305, 3).text, "24.31");
    EXPECT_EQ(n.MolarMass(2.016, 3).text, "2.016");
    // The amounts as typed beside numbers of 3 figures: 8.0 g, 25 cm3 of 0.1 M.
    std::vector<std::string> steps8;
    AppendMolesSteps(steps8, *ParseFormula("O2"), *ParseAmount("8.0g"), 3);
    EXPECT_EQ(steps8.back(), "n = m / M = 8.0 g \u00F7 32.00 g/mol = 0.2500 mol");
    std::vector<std::string> solution;
    AppendMolesSteps(solution, *ParseFormula("HCl"), *ParseAmount("25cm3@0.1M"), 3);
    EXPECT_EQ(solution.back(), "n(HCl) = c x V = 0.1 mol/dm3 x 0.025 dm3 (25 cm3) = 0.002500 mol");
}

// pV = nRT with p in kPa gives dm3/mol: 8.314 x 273 / 101.325 = 22.400
// (1 atm is 101.325 kPa); 4.40 g / 44.01 = 0.09998 mol, x 22.40 = 2.240.
TEST(ChemWorkingNumbers, TheGasConstantLineRecomputesInCubicDecimetres) {
    GasRequest request;
    request.substance = *ParseFormula("CO2");
    request.amount = *ParseAmount("4.40g");
    request.at = *ParseGasConditions("273K,1atm");
    auto r = GasVolume(request);
    ASSERT_TRUE(r.ok()) << r.error().message;
    const std::vector<std::string> expected = {
        "Vm = RT / p = 8.314 J/(mol K) x 273 K \u00F7 101.325 kPa = 22.40 dm3/mol",
        "M(CO2) = 12.011 + 2 x 15.999 = 44.01 g/mol",
        "n = m / M = 4.40 g \u00F7 44.01 g/mol = 0.09998 mol",
        "V = n x Vm = 0.09998 mol x 22.40 dm3/mol = 2.24 dm3",
    };
    EXPECT_EQ(r->working.steps, expected);
}

}  // namespace
