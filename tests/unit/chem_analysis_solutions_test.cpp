// Solutions of the analysis worksheet, worked by hand: dilution either way
// round (c1 V1 = c2 V2), read as typed.
#include <gtest/gtest.h>

#include <string>

#include "chem/salt_ions.h"
#include "chem/solution.h"
#include "chem/solution_question.h"

using namespace portalix::chem;

namespace {

DilutionResult Diluted(const char* stock, const char* second, DilutionQuestion::Find find) {
    auto q = ReadDilutionQuestion(stock, second);
    EXPECT_TRUE(q.ok()) << (q.ok() ? "" : q.error().error.message);
    if (!q.ok()) return {};
    EXPECT_EQ(q->find, find);
    auto r = Dilute(*q);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    return r.ok() ? *r : DilutionResult{};
}

TEST(ChemDilutionEitherWay, EachOfTheThreeUnknowns) {
    using Find = DilutionQuestion::Find;
    // 250 cm3 of 0.100 M from 2.00 M: 0.0250 mol, 12.5 cm3 of stock.
    DilutionResult take = Diluted("?@2.00M", "250cm3@0.100M", Find::StockVolume);
    EXPECT_NEAR(take.stockDm3, 0.0125, 1e-12);
    EXPECT_NEAR(take.finalDm3, 0.250, 1e-12);
    EXPECT_NEAR(take.waterDm3, 0.2375, 1e-12);
    EXPECT_EQ(take.working.steps.back(),
              "c1 V1 = c2 V2, so V1 = c2 V2 / c1 = 0.100 mol/dm3 x 0.250 dm3 (250 cm3) \u00F7 "
              "2.00 mol/dm3 = 0.0125 dm3 (12.5 cm3)");
    // 25.0 cm3 of 2.00 M made up to 250 cm3: 0.0500 mol in 0.250 dm3, 0.200 M.
    DilutionResult made = Diluted("25.0cm3@2.00M", "250cm3", Find::Concentration);
    EXPECT_NEAR(made.molPerDm3, 0.200, 1e-12);
    EXPECT_NEAR(made.waterDm3, 0.225, 1e-12);
    EXPECT_EQ(made.working.steps.back(),
              "c1 V1 = c2 V2, so c2 = c1 V1 / V2 = 2.00 mol/dm3 x 0.0250 dm3 (25.0 cm3) \u00F7 "
              "0.250 dm3 (250 cm3) = 0.200 mol/dm3");
    // The form before: 25.0 cm3 of 2.00 M to 0.100 M is 500 cm3 in all.
    DilutionResult wanted = Diluted("25.0cm3@2.00M", "0.100M", Find::FinalVolume);
    EXPECT_NEAR(wanted.finalDm3, 0.500, 1e-12);
    EXPECT_NEAR(wanted.stockDm3, 0.0250, 1e-12);
}

TEST(ChemDilutionEitherWay, WhatIsNoDilutionIsRefused) {
    struct Case {
        const char *stock, *second, *says;
        bool read;  // the reader passes it, the dilution refuses it
    };
    const Case cases[] = {
        {"?@2.00M", "0.100M", "give the volume made up to with its concentration", false},
        {"25.0cm3@2.00M", "250cm3@0.100M", "not both", false},
        {"25.0cm3@?", "0.100M", "the stock is a volume and its concentration", false},
        {"?@0.100M", "250cm3@2.00M", "2.00 mol/dm3 is more than the 0.100 mol/dm3", true},
        {"25.0cm3@2.00M", "20.0cm3", "is less than the 0.0250 dm3 (25.0 cm3) of stock", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stock) + " " + c.second);
        auto q = ReadDilutionQuestion(c.stock, c.second);
        std::string message;
        if (!c.read) {
            ASSERT_FALSE(q.ok());
            message = q.error().error.message;
        } else {
            ASSERT_TRUE(q.ok()) << q.error().error.message;
            auto r = Dilute(*q);
            ASSERT_FALSE(r.ok());
            message = r.error().message;
        }
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    // The stock's own volume made up to is no dilution, and no fault.
    auto same = ReadDilutionQuestion("25.0cm3@2.00M", "25cm3");
    ASSERT_TRUE(same.ok());
    auto r = Dilute(*same);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->waterDm3, 0);
    EXPECT_NEAR(r->molPerDm3, 2.00, 1e-12);
}

}  // namespace

namespace {

SolutionResult Made(const char* solute, const char* volume) {
    auto q = ReadSolutionQuestion(solute, volume);
    EXPECT_TRUE(q.ok()) << (q.ok() ? "" : q.error().error.message);
    if (!q.ok()) return {};
    auto r = MakeSolution(*q);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    return r.ok() ? *r : SolutionResult{};
}

// Na2CO3 105.988, NaCl 58.44.
TEST(ChemSolutionStrengths, TheMassToWeighAndEveryUnit) {
    // 250 cm3 of 0.100 M Na2CO3: 0.0250 mol x 105.988 = 2.6497 g.
    SolutionResult standard = Made("Na2CO3", "250cm3@0.100M");
    EXPECT_NEAR(standard.grams, 2.6497, 1e-4);
    EXPECT_EQ(standard.working.steps.back(), "m = n x M = 0.02500 mol x 105.99 g/mol = 2.65 g");
    // 5.00 g NaCl in 250 cm3: 0.08556 / 0.250 = 0.3422 M, 20.0 g/dm3, 2.00 % w/v.
    SolutionResult salt = Made("NaCl=5.00g", "250cm3");
    EXPECT_NEAR(salt.molPerDm3, 0.34223, 1e-5);
    EXPECT_NEAR(salt.gramsPerDm3, 20.0, 1e-12);
    EXPECT_NEAR(salt.percentWV, 2.00, 1e-12);
    EXPECT_NEAR(salt.mgPerDm3, 20000, 1e-9);
    // 20.0 g/dm3 for 1.00 dm3: 20.0 g, 0.3422 M.
    SolutionResult byMass = Made("NaCl", "1.00dm3@20.0g/dm3");
    EXPECT_NEAR(byMass.grams, 20.0, 1e-12);
    EXPECT_NEAR(byMass.molPerDm3, 0.34223, 1e-5);
    // 0.9 % w/v is 0.9 g in 100 cm3, 9 g/dm3: 0.900 g in 100 cm3.
    SolutionResult saline = Made("NaCl", "100cm3@0.9%w/v");
    EXPECT_NEAR(saline.grams, 0.900, 1e-12);
    ASSERT_EQ(saline.working.notes.size(), 1u);
    EXPECT_EQ(saline.working.notes[0], "0.9 % w/v is 0.9 g in 100 cm3: 9.00 g/dm3");
    // 25 ppm taken as 25 mg/dm3: 12.5 mg in 500 cm3, said so.
    SolutionResult trace = Made("Pb", "500cm3@25ppm");
    EXPECT_NEAR(trace.grams, 0.0125, 1e-12);
    EXPECT_NEAR(trace.mgPerDm3, 25, 1e-9);
    ASSERT_EQ(trace.working.notes.size(), 1u);
    EXPECT_NE(trace.working.notes[0].find("as for a dilute aqueous solution"), std::string::npos);
    // 100 mM is 0.100 M, and so mmol/dm3.
    EXPECT_NEAR(Made("NaCl", "1dm3@100mmol/dm3").molPerDm3, 0.100, 1e-12);
}

TEST(ChemSolutionStrengths, AFormulaAloneNeedsTheConcentrationToMake) {
    for (const auto& [solute, volume, says] :
         {std::tuple{"NaCl", "100cm3", "give the volume with the concentration to make"},
          std::tuple{"NaCl", "", "give the volume and the concentration to make"},
          std::tuple{"NaCl", "100cm3@0.9q", "a concentration is mol/dm3"},
          std::tuple{"Xq", "100cm3@0.1M", "Xq"}}) {
        SCOPED_TRACE(std::string(solute) + " " + volume);
        auto q = ReadSolutionQuestion(solute, volume);
        ASSERT_FALSE(q.ok());
        EXPECT_NE(q.error().error.message.find(says), std::string::npos) << q.error().error.message;
    }
    // Which question a first field asks.
    EXPECT_TRUE(NamesASolute("Na2CO3"));
    EXPECT_TRUE(NamesASolute(" NaCl=5.85g"));
    EXPECT_FALSE(NamesASolute("25.0cm3@2.00M"));
    EXPECT_FALSE(NamesASolute("?@2.00M"));
}

}  // namespace

namespace {

// Each salt's ions at 0.100 mol/dm3, as a textbook splits them.
TEST(ChemSaltIons, ASaltSplitsIntoItsIons) {
    struct Case {
        const char* salt;
        const char *cation, *anion;
        double cationM, anionM;
    };
    const Case cases[] = {
        {"CaCl2", "Ca^2+", "Cl^-", 0.100, 0.200},
        {"FeCl3", "Fe^3+", "Cl^-", 0.100, 0.300},  // Hill order is Cl3Fe: the cation as written
        {"Fe2(SO4)3", "Fe^3+", "SO4^2-", 0.200, 0.300},
        {"(NH4)2SO4", "NH4^+", "SO4^2-", 0.200, 0.100},
        {"Ca(NO3)2", "Ca^2+", "NO3^-", 0.100, 0.200},
        {"K3PO4", "K^+", "PO4^3-", 0.300, 0.100},
        {"NaHCO3", "Na^+", "HCO3^-", 0.100, 0.100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salt);
        AnswerWorking working;
        auto ions = SaltIons(*ParseFormula(c.salt), 0.100, 3, working);
        ASSERT_TRUE(ions.ok()) << ions.error().message;
        ASSERT_EQ(ions->size(), 2u);
        EXPECT_EQ((*ions)[0].plain, c.cation);
        EXPECT_EQ((*ions)[1].plain, c.anion);
        EXPECT_NEAR((*ions)[0].molPerDm3, c.cationM, 1e-12);
        EXPECT_NEAR((*ions)[1].molPerDm3, c.anionM, 1e-12);
        ASSERT_EQ(working.notes.size(), 1u);
        EXPECT_NE(working.notes[0].find("taken as fully dissociated"), std::string::npos);
    }
    AnswerWorking working;
    auto calcium = SaltIons(*ParseFormula("CaCl2"), 0.100, 3, working);
    ASSERT_TRUE(calcium.ok());
    EXPECT_EQ(working.steps.back(), "c(Cl^-) = 2 x 0.1000 mol/dm3 = 0.200 mol/dm3");
    // No ions are guessed: a molecule, an oxide, a hydrate's water.
    for (const char* none : {"C6H12O6", "Al2O3", "CuSO4.5H2O", "NaCl^+"}) {
        SCOPED_TRACE(none);
        AnswerWorking w;
        auto r = SaltIons(*ParseFormula(none), 0.100, 3, w);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().message.find("does not split"), std::string::npos);
    }
}

}  // namespace
