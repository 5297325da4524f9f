// Titrations read and worked as a student types them, against values worked
// by hand from the 2021 weights (H 1.008, C 12.011, O 15.999, Na 22.990,
// S 32.06, Cl 35.45, Ca 40.078): Na2CO3 105.988, CaCO3 100.086, CO2 44.009.
#include <gtest/gtest.h>

#include <string>

#include "chem/titration_question.h"

using namespace portalix::chem;

namespace {

struct Titration {
    TitrationQuestion question;
    ReactResult result;
};

Titration Direct(const char* equation, const char* amounts, const char* sample = "") {
    auto q = ReadTitrationQuestion({equation, amounts, sample, ""});
    EXPECT_TRUE(q.ok()) << (q.ok() ? "" : q.error().error.message);
    if (!q.ok()) return {};
    auto r = React(q->direct.equation, q->direct.request);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    return {*q, r.ok() ? *r : ReactResult{}};
}

std::string Name(const Titration& t, size_t i) {
    return t.question.direct.equation.species[i].formula.plain;
}

// 21.35 cm3 of 0.100 M H2SO4 neutralises 25.0 cm3 of NaOH:
// 0.002135 mol acid, 0.004270 mol alkali, 0.004270 / 0.0250 = 0.1708 M.
TEST(ChemTitration, AnUnknownConcentrationIsTheAnalytes) {
    Titration t = Direct("H2SO4 + 2NaOH -> Na2SO4 + 2H2O", "H2SO4=21.35cm3@0.100M NaOH=25.0cm3@?");
    EXPECT_EQ(Name(t, t.question.roles.titrant), "H2SO4");
    EXPECT_EQ(Name(t, t.question.roles.analyte), "NaOH");
    const SpeciesQuantity& naoh = t.result.species[t.question.roles.analyte];
    ASSERT_TRUE(naoh.concentration);
    EXPECT_NEAR(*naoh.concentration, 0.1708, 1e-9);
    EXPECT_NEAR(naoh.moles, 0.004270, 1e-12);
    EXPECT_FALSE(naoh.excess);
    // The working names each species and keeps the burette's 21.35.
    const auto& steps = t.result.working.steps;
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(),
              "n(H2SO4) = c x V = 0.100 mol/dm3 x 0.02135 dm3 (21.35 cm3) = 0.002135 mol");
    EXPECT_NE(std::find(steps.begin(), steps.end(),
                        "c(NaOH) = n / V = 0.004270 mol \u00F7 0.0250 dm3 (25.0 cm3) = 0.171 "
                        "mol/dm3"),
              steps.end());
}

// 25.0 cm3 of 0.120 M NaOH is 0.00300 mol: 30.0 cm3 of 0.100 M HCl.  A
// volume asked for is the burette's, "?@" and "@" alike.
TEST(ChemTitration, AnUnknownVolumeIsTheTitrants) {
    for (const char* hcl : {"HCl=?@0.100M", "HCl = ? @ 0.100 M", "HCl=@0.100M"}) {
        SCOPED_TRACE(hcl);
        Titration t =
            Direct("HCl + NaOH -> NaCl + H2O", (std::string(hcl) + " NaOH=25.0cm3@0.120M").c_str());
        EXPECT_EQ(Name(t, t.question.roles.titrant), "HCl");
        EXPECT_EQ(Name(t, t.question.roles.analyte), "NaOH");
        ASSERT_TRUE(t.result.species[t.question.roles.titrant].volumeDm3);
        EXPECT_NEAR(*t.result.species[t.question.roles.titrant].volumeDm3, 0.0300, 1e-12);
        EXPECT_FALSE(t.result.species[t.question.roles.titrant].excess);
    }
}

// Standardising HCl on 0.265 g of Na2CO3: 0.0025003 mol, so 0.0050006 mol
// HCl in 24.50 cm3, 0.20411 M; the solution is the titrant.
TEST(ChemTitration, ATitrantStandardisedOnAWeighedStandard) {
    Titration t = Direct("Na2CO3 + 2HCl -> 2NaCl + H2O + CO2", "HCl=24.50cm3@? Na2CO3=0.265g");
    EXPECT_EQ(Name(t, t.question.roles.titrant), "HCl");
    EXPECT_EQ(Name(t, t.question.roles.analyte), "Na2CO3");
    ASSERT_TRUE(t.result.species[t.question.roles.titrant].concentration);
    EXPECT_NEAR(*t.result.species[t.question.roles.titrant].concentration, 0.20411, 1e-5);
}

// 22.40 cm3 of 0.100 M HCl is 0.00224 mol, 0.00112 mol Na2CO3 = 0.118707 g
// of the 0.125 g sample: 94.97 %.  From a product: 1.98 g CO2 is 0.044991
// mol, 4.5029 g CaCO3 of 5.00 g, 90.06 %.
TEST(ChemTitration, PurityOfASample) {
    Titration t =
        Direct("Na2CO3 + 2HCl -> 2NaCl + H2O + CO2", "HCl=22.40cm3@0.100M", "Na2CO3=0.125g");
    EXPECT_EQ(Name(t, t.question.roles.analyte), "Na2CO3");
    ASSERT_TRUE(t.result.purity);
    EXPECT_NEAR(*t.result.purity, 94.966, 1e-3);

    auto q =
        ReadReactQuestion({"CaCO3 -> CaO + CO2", "CO2=1.98g", "", "", "", "", "CaCO3=5.00g", ""});
    ASSERT_TRUE(q.ok());
    auto r = React(q->equation, q->request);
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_NEAR(r->species[0].grams, 4.50290, 1e-4);
    ASSERT_TRUE(r->purity);
    EXPECT_NEAR(*r->purity, 90.058, 1e-3);
    EXPECT_EQ(r->working.steps.back(), "purity of CaCO3 = 4.503 g \u00F7 5.00 g x 100 = 90.1 %");
}

// 1.00 g of limestone and 50.0 cm3 of 0.500 M HCl (0.0250 mol); the excess
// takes 31.0 cm3 of 0.200 M NaOH (0.00620 mol), so 0.0188 mol HCl reacted
// with 0.00940 mol CaCO3 = 0.94081 g: 94.08 %.
TEST(ChemTitration, ABackTitration) {
    auto q = ReadTitrationQuestion({"CaCO3 + 2HCl -> CaCl2 + H2O + CO2",
                                    "HCl=50.0cm3@0.500M NaOH=31.0cm3@0.200M", "CaCO3=1.00g",
                                    "HCl + NaOH -> NaCl + H2O"});
    ASSERT_TRUE(q.ok()) << q.error().error.message;
    ASSERT_TRUE(q->back);
    auto r = BackTitrate(*q->back);
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_NEAR(r->addedMoles, 0.0250, 1e-12);
    EXPECT_NEAR(r->excessMoles, 0.00620, 1e-12);
    EXPECT_NEAR(r->reactedMoles, 0.0188, 1e-12);
    EXPECT_NEAR(r->pureGrams, 0.940808, 1e-5);
    EXPECT_NEAR(r->purity, 94.0808, 1e-3);
    EXPECT_EQ(r->working.steps.back(), "purity of CaCO3 = 0.9408 g \u00F7 1.00 g x 100 = 94.1 %");
}

struct Refused {
    TitrationFields fields;
    int field;
    const char* says;
};

TEST(ChemTitration, WhatCannotBeWorkedIsRefusedWithWhatToGive) {
    const char* acid = "H2SO4 + 2NaOH -> Na2SO4 + 2H2O";
    const char* hcl = "HCl + NaOH -> NaCl + H2O";
    const char* lime = "CaCO3 + 2HCl -> CaCl2 + H2O + CO2";
    const Refused cases[] = {
        {{acid, "H2SO4=21.35cm3@? NaOH=25.0cm3@?", "", ""},
         kTitrationAmounts,
         "a titre without a concentration on either side"},
        {{hcl, "HCl=?@0.100M NaOH=25.0cm3@?", "", ""}, kTitrationAmounts, "two unknowns"},
        {{hcl, "HCl=25.0cm3@0.1M NaOH=25.0cm3@0.1M", "", ""}, kTitrationAmounts, "are both given"},
        {{hcl, "NaOH=25.0cm3@0.1M", "", ""}, kTitrationAmounts, "nothing to find"},
        {{hcl, "NaOH=25.0cm3@?", "", ""}, kTitrationAmounts, "no titrant given"},
        {{hcl, "HCl=?@?", "", ""}, kTitrationAmounts, "only one of the volume"},
        {{hcl, "HCl=? 0.1M", "", ""}, kTitrationAmounts, "needs @"},
        {{lime, "HCl=50.0cm3@0.500M NaOH=31.0cm3@0.200M", "", hcl},
         kTitrationSample,
         "give the sample"},
        {{lime, "HCl=50.0cm3@0.500M", "CaCO3=1.00g", hcl}, kTitrationAmounts, "give the titrant"},
        {{lime, "HCl=50.0cm3@0.500M NaOH=31.0cm3@0.200M", "CaCO3=1.00g", "H2 + O2 -> H2O"},
         kTitrationAmounts,
         "\"HCl\" is not in the titration's equation"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(std::string(c.fields.amounts) + " / " + std::string(c.fields.backEquation));
        auto q = ReadTitrationQuestion(c.fields);
        ASSERT_FALSE(q.ok());
        EXPECT_EQ(q.error().field, c.field);
        EXPECT_NE(q.error().error.message.find(c.says), std::string::npos)
            << q.error().error.message;
    }
}

// A pure mass above the sample's, and more titrated than was added.
TEST(ChemTitration, ASampleSmallerThanItsPureMassIsRefused) {
    auto direct = ReadTitrationQuestion(
        {"Na2CO3 + 2HCl -> 2NaCl + H2O + CO2", "HCl=22.40cm3@0.100M", "Na2CO3=0.100g", ""});
    ASSERT_TRUE(direct.ok());
    auto r = React(direct->direct.equation, direct->direct.request);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("the sample (0.100 g) is less than the 0.119 g of Na2CO3"),
              std::string::npos)
        << r.error().message;

    const char* lime = "CaCO3 + 2HCl -> CaCl2 + H2O + CO2";
    const char* hcl = "HCl + NaOH -> NaCl + H2O";
    for (const auto& [sample, naoh, says] :
         {std::tuple{"CaCO3=0.900g", "NaOH=31.0cm3@0.200M", "is less than the 0.941 g"},
          std::tuple{"CaCO3=1.00g", "NaOH=31.0cm3@1.00M", "no less than the 0.0250 mol added"}}) {
        SCOPED_TRACE(says);
        auto q = ReadTitrationQuestion(
            {lime, (std::string("HCl=50.0cm3@0.500M ") + naoh).c_str(), sample, hcl});
        ASSERT_TRUE(q.ok());
        auto back = BackTitrate(*q->back);
        ASSERT_FALSE(back.ok());
        EXPECT_NE(back.error().message.find(says), std::string::npos) << back.error().message;
    }
}

}  // namespace

namespace {

// 2NaHCO3 -> Na2CO3 + H2O + CO2 loses 18.015 + 44.009 = 62.024 g per mole
// of reaction: 0.31 g is 0.0049981 mol, 0.0099961 mol NaHCO3 (84.006) =
// 0.83974 g of the 2.00 g mixture, 41.99 %.
TEST(ChemMassLost, TheGasesThatLeaveSetTheAmount) {
    const char* eq = "2NaHCO3(s) -> Na2CO3(s) + H2O(g) + CO2(g)";
    auto q = ReadReactQuestion({eq, "", "", "", "", "", "NaHCO3=2.00g", "0.31g"});
    ASSERT_TRUE(q.ok()) << q.error().error.message;
    auto r = React(q->equation, q->request);
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_NEAR(r->species[0].grams, 0.83974, 1e-5);
    ASSERT_TRUE(r->purity);
    EXPECT_NEAR(*r->purity, 41.987, 1e-3);
    EXPECT_EQ(r->figures, 3);
    // Nothing marked (g) leaves: refused, as is a mass lost beside amounts.
    for (const auto& [equation, amounts, says] :
         {std::tuple{"2NaHCO3 -> Na2CO3 + H2O + CO2", "", "no product is marked (g)"},
          std::tuple{eq, "NaHCO3=2.00g", "not both"}}) {
        auto bad = ReadReactQuestion({equation, amounts, "", "", "", "", "", "0.31g"});
        ASSERT_TRUE(bad.ok());
        auto refused = React(bad->equation, bad->request);
        ASSERT_FALSE(refused.ok());
        EXPECT_NE(refused.error().message.find(says), std::string::npos) << refused.error().message;
    }
    auto notMass = ReadReactQuestion({eq, "", "", "", "", "", "", "0.31mol"});
    ASSERT_FALSE(notMass.ok());
    EXPECT_EQ(notMass.error().field, kReactLost);
}

}  // namespace
