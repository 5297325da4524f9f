// Electrolysis by Faraday's laws, against values worked by hand with
// F = 96485 C/mol, Vm = 24.0 dm3/mol at RTP and the standard atomic weights
// as the engine's table abridges them (Cu 63.546, Ag 107.87, Cl 35.45).
#include <gtest/gtest.h>

#include "chem/electrolysis.h"
#include "chem/electrolysis_question.h"

namespace portalix::chem {
namespace {

// Takes the four texts through both stages, reading and then computing. An empty text marks the
// quantity to be found. A failed read passes on only the inner error and drops the field it
// belongs to, so the tests that check the field call ReadElectrolysisQuestion themselves.
Result<ElectrolysisResult> Worked(std::string_view ion, std::string_view current,
                                  std::string_view time, std::string_view amount) {
    auto question = ReadElectrolysisQuestion({ion, current, time, amount});
    if (!question) return question.error().error;
    return Electrolysis(*question);
}

TEST(ChemElectrolysis, BothWaysRoundWorkedByHand) {
    // Each row leaves exactly one of current, time and amount empty. The four numbers cover the
    // quantities typed as well as the one solved for.
    struct Case {
        const char *ion, *current, *time, *amount;
        double amperes, seconds, coulombs, grams;
    };
    // The chloride row shows why the electrons count per molecule: 1800 C / 96485 = 0.0186557 mol
    // e-, / 2 = 0.00932787 mol Cl2, x 70.90 = 0.661346 g.
    const Case cases[] = {
        // 2.00 A x 1800 s = 3600 C; / 96485 = 0.0373115 mol e-; / 2 x 63.546.
        {"Cu2+", "2.00A", "30min", "", 2.00, 1800, 3600, 1.185498},
        // 1.19 / 63.546 x 2 x 96485 = 3613.67 C; / 2.00 A.
        {"Cu2+", "2.00A", "", "1.19g", 2.00, 1806.836, 3613.672, 1.19},
        {"Cu2+", "", "30min", "1.19g", 2.007596, 1800, 3613.672, 1.19},
        {"Cu2+", "250mA", "1.5h", "", 0.25, 5400, 1350, 0.444562},
        {"Ag+", "0.500A", "5.00h", "", 0.5, 18000, 9000, 10.061979},
        {"Cl-", "0.500A", "1.00h", "", 0.5, 3600, 1800, 0.661346},
        {"Cu2+", "2.00A", "", "1190mg", 2.00, 1806.836, 3613.672, 1.19},
    };
    for (const Case& c : cases) {
        auto r = Worked(c.ion, c.current, c.time, c.amount);
        // Must be an ASSERT: the lines below dereference r, which holds no result after a failure.
        ASSERT_TRUE(r) << c.ion << " " << c.amount << ": " << r.error().message;
        EXPECT_NEAR(r->amperes, c.amperes, 1e-5) << c.ion << " " << c.amount;
        // Seconds and coulombs get a wider tolerance than amperes and grams because the table
        // writes them to at most three decimals.
        EXPECT_NEAR(r->seconds, c.seconds, 1e-2) << c.ion << " " << c.amount;
        EXPECT_NEAR(r->coulombs, c.coulombs, 1e-2) << c.ion << " " << c.amount;
        EXPECT_NEAR(r->grams, c.grams, 1e-5) << c.ion << " " << c.amount;
        // Compared with the result's own coulombs, not the table's rounded ones, so the tolerance
        // can be far tighter.
        EXPECT_NEAR(r->electronMoles, r->coulombs / 96485, 1e-12);
    }
    // A gas: its volume at RTP; 0.00932787 mol of Cl2 x 24.0.
    auto chlorine = Worked("Cl-", "0.500A", "1.00h", "");
    // The optional volume is looked at only once the result is known to exist, and both must hold
    // before the dereference below.
    ASSERT_TRUE(chlorine && chlorine->volumeDm3);
    EXPECT_NEAR(*chlorine->volumeDm3, 0.223869, 1e-5);
    // Oxygen from its volume: 0.448 / 24.0 x 4 x 96485 / 2.00 = 3602.1 s.
    auto oxygen = Worked("O2", "2.00A", "", "448cm3");
    ASSERT_TRUE(oxygen);
    EXPECT_NEAR(oxygen->seconds, 3602.107, 1e-2);
    // 3602.107 / 60 = 60.035, which is 60.0 to three figures.
    EXPECT_EQ(DurationText(oxygen->seconds, 3), "60.0 min");
    EXPECT_EQ(ChargeText(3600, 3), "3600 C");
}

TEST(ChemElectrolysis, WhatEachElectrodeDischarges) {
    // The electrons are those of the half equation as written, for one formula unit of product:
    // two oxide ions losing 2 each give 4, not 2.
    struct Case {
        const char* ion;
        const char* product;
        int electrons;
        const char* halfEquation;
    };
    // O2- and O2 differ only by the sign: the first is the oxide ion, the second names the gas and
    // is read as water being oxidised.
    const Case cases[] = {
        {"Cu2+", "Cu", 2, "Cu^2+ + 2e^- -> Cu"},       {"Ag+", "Ag", 1, "Ag^+ + e^- -> Ag"},
        {"Al3+", "Al", 3, "Al^3+ + 3e^- -> Al"},       {"H+", "H2", 2, "2H^+ + 2e^- -> H2"},
        {"Cl-", "Cl2", 2, "2Cl^- -> Cl2 + 2e^-"},      {"O2-", "O2", 4, "2O^2- -> O2 + 4e^-"},
        {"OH-", "O2", 4, "4OH^- -> O2 + 2H2O + 4e^-"}, {"O2", "O2", 4, "2H2O -> O2 + 4H^+ + 4e^-"},
    };
    for (const Case& c : cases) {
        // The current and time are fillers that make the question complete; the discharge is
        // already settled by reading, so nothing is computed.
        auto q = ReadElectrolysisQuestion({c.ion, "1A", "1s", ""});
        ASSERT_TRUE(q) << c.ion;
        EXPECT_EQ(q->discharge.product.plain, c.product) << c.ion;
        EXPECT_EQ(q->discharge.electrons, c.electrons) << c.ion;
        EXPECT_EQ(q->discharge.halfEquation, c.halfEquation) << c.ion;
    }
}

TEST(ChemElectrolysis, BadQuestionsAreRefusedInTheirField) {
    // The column counts from 1 within the field's own text, leading spaces included, so " -30min"
    // gives 2. It is 0 where the fault lies in no single character.
    struct Case {
        const char *ion, *current, *time, *amount;
        ElectrolysisField field;
        const char* says;
        int column;
    };
    const Case cases[] = {
        {"Cu2+", "-2.00A", "30min", "", kElectrolysisCurrent, "must be more than 0", 1},
        {"Cu2+", "2.00A", " -30min", "", kElectrolysisTime, "must be more than 0", 2},
        {"Cu2+", "0A", "30min", "", kElectrolysisCurrent, "must be more than 0", 1},
        {"Cu2+", "2.00A", "", "-1g", kElectrolysisAmount, "must be more than 0", 1},
        {"Cu2+", "2.00A", "", "", kElectrolysisTime, "give two of", 0},
        {"Cu2+", "2.00A", "30min", "1.19g", kElectrolysisAmount, "give two of", 0},
        {"Xx", "2A", "1s", "", kElectrolysisIon, "unknown element symbol", 1},
        {"Cu", "2A", "1s", "", kElectrolysisIon, "name the ion discharged", 1},
        {"SO4^2-", "2A", "1s", "", kElectrolysisIon, "name the ion discharged", 1},
        {"Cu2+", "2A", "", "1dm3", kElectrolysisAmount, "no gas", 0},
        {"Cu2+", "2q", "1s", "", kElectrolysisCurrent, "needs its unit", 2},
    };
    for (const Case& c : cases) {
        auto q = ReadElectrolysisQuestion({c.ion, c.current, c.time, c.amount});
        // Must stop here if the question was accepted, since error() is read next.
        ASSERT_FALSE(q) << c.ion << " " << c.current << " " << c.time << " " << c.amount;
        EXPECT_EQ(q.error().field, c.field) << c.says;
        EXPECT_NE(q.error().error.message.find(c.says), std::string::npos)
            << q.error().error.message;
        EXPECT_EQ(q.error().error.column, c.column) << c.says;
    }
    // The field is told from the text alone, by its unit, with prefixed and unprefixed units
    // alike.
    EXPECT_EQ(ElectrolysisFieldOf("250mA"), kElectrolysisCurrent);
    EXPECT_EQ(ElectrolysisFieldOf("1.5h"), kElectrolysisTime);
    EXPECT_EQ(ElectrolysisFieldOf("90s"), kElectrolysisTime);
    EXPECT_EQ(ElectrolysisFieldOf("1.19g"), kElectrolysisAmount);
    EXPECT_EQ(ElectrolysisFieldOf("448cm3"), kElectrolysisAmount);
}

}  // namespace
}  // namespace portalix::chem
