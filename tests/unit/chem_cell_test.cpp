// Cells: E, the electrodes, the overall equation and dG checked against
// values worked by hand from the table's E° (a data book's, to 0.01 V) and
// F = 96485 C/mol; the table's half-equations checked by the balance rules.
#include <gtest/gtest.h>

#include "chem/cell.h"
#include "chem/cell_question.h"
#include "chem/electrode_potentials.h"

namespace portalix::chem {
namespace {

Result<CellResult> CellOf(std::string_view first, std::string_view second,
                          std::string_view own = "", std::string_view conc = "") {
    auto question = ReadCellQuestion({first, second, own, conc});
    if (!question) return question.error().error;
    return Cell(*question);
}

TEST(ChemCell, TextbookCellsWorkedByHand) {
    struct Case {
        const char *first, *second, *own;
        const char *cathode, *anode;
        double volts;
        int electrons;
        const char* equation;
        double kilojoules;  // -n x 96485 x E / 1000
    };
    const Case cases[] = {
        {"Zn", "Cu", "", "Cu2+/Cu", "Zn2+/Zn", 1.10, 2, "Cu^2+ + Zn -> Cu + Zn^2+", -212.267},
        {"Zn2+/Zn", "Cu2+/Cu", "", "Cu2+/Cu", "Zn2+/Zn", 1.10, 2, "Cu^2+ + Zn -> Cu + Zn^2+",
         -212.267},
        {"Ag", "Mg", "", "Ag+/Ag", "Mg2+/Mg", 3.17, 2, "2Ag^+ + Mg -> 2Ag + Mg^2+", -611.7149},
        {"Cu", "Ag+/Ag", "", "Ag+/Ag", "Cu2+/Cu", 0.46, 2, "2Ag^+ + Cu -> 2Ag + Cu^2+", -88.7662},
        {"Fe3+/Fe2+", "MnO4-", "", "MnO4-/Mn2+", "Fe3+/Fe2+", 0.74, 5,
         "MnO4^- + 8H^+ + 5Fe^2+ -> Mn^2+ + 4H2O + 5Fe^3+", -356.9945},
        {"Fe", "Fe3+/Fe2+", "", "Fe3+/Fe2+", "Fe2+/Fe", 1.21, 2, "2Fe^3+ + Fe -> 3Fe^2+",
         -233.4937},
        {"H2", "O2", "", "O2/H2O", "H+/H2", 1.23, 4, "O2 + 2H2 -> 2H2O", -474.7062},
        // The user's value wins over the table's.
        {"Zn", "Cu", "Zn2+/Zn=-0.80V", "Cu2+/Cu", "Zn2+/Zn", 1.14, 2, "Cu^2+ + Zn -> Cu + Zn^2+",
         -219.9858},
        // A couple the table lacks, its half-equation balanced with H+ and H2O.
        {"NO3-/NO", "Cu", "NO3-/NO=+0.96", "NO3-/NO", "Cu2+/Cu", 0.62, 6,
         "2NO3^- + 8H^+ + 3Cu -> 2NO + 4H2O + 3Cu^2+", -358.9242},
    };
    for (const Case& c : cases) {
        auto r = CellOf(c.first, c.second, c.own);
        ASSERT_TRUE(r) << c.first << " " << c.second << ": " << r.error().message;
        EXPECT_EQ(r->cathode.couple, c.cathode) << c.first;
        EXPECT_EQ(r->anode.couple, c.anode) << c.first;
        EXPECT_NEAR(r->volts, c.volts, 1e-9) << c.first;
        EXPECT_EQ(r->electrons, c.electrons) << c.first;
        EXPECT_EQ(r->overall.Text(false), c.equation) << c.first;
        EXPECT_NEAR(r->kilojoules, c.kilojoules, 1e-3) << c.first;
        EXPECT_LT(r->kilojoules, 0) << "a cell's reaction as written is feasible";
    }
}

TEST(ChemCell, TheAnswerSaysTheElectrodesAndTheWorkingEndsOnIt) {
    auto r = CellOf("Zn", "Cu");
    ASSERT_TRUE(r);
    EXPECT_EQ(SignedVolts(r->volts, r->decimals), "+1.10");
    EXPECT_EQ(r->cathode.reduction.Text(false), "Cu^2+ + 2e^- -> Cu");
    EXPECT_EQ(OxidationText(r->anode, false), "Zn -> Zn^2+ + 2e^-");
    ASSERT_FALSE(r->working.steps.empty());
    EXPECT_NE(r->working.steps.back().find("= -212 kJ/mol"), std::string::npos)
        << r->working.steps.back();
    EXPECT_NE(r->working.notes.front().find("298 K"), std::string::npos);
}

// E = E cell - (8.314 x 298 / (n x 96485)) ln Q, worked by hand.
TEST(ChemCell, TheNernstEquationAtOtherConcentrations) {
    struct Case {
        const char *first, *second, *conc;
        double volts, kilojoules;
    };
    const Case cases[] = {
        // Q = [Zn2+] / [Cu2+] = 0.10: 1.10 + 0.0128398 x 2.302585 = 1.129565 V.
        {"Zn", "Cu", "Zn2+=0.10M", 1.129565, -2 * 96485 * 1.130 / 1000},
        // Q = 1 / [Ag+]^2 = 1e4: 0.46 - 0.0128398 x 9.21034 = 0.341741 V.
        {"Cu", "Ag", "Ag+=0.010M", 0.341741, -2 * 96485 * 0.342 / 1000},
        // Q = [Zn2+] / [Cu2+] = 1 / 1e-3 in mM: 1.10 - 0.0128398 x 6.907755.
        {"Zn", "Cu", "Cu2+=1.0mM", 1.011306, -2 * 96485 * 1.011 / 1000},
    };
    for (const Case& c : cases) {
        auto r = CellOf(c.first, c.second, "", c.conc);
        ASSERT_TRUE(r) << c.conc << ": " << r.error().message;
        ASSERT_TRUE(r->nernstVolts) << c.conc;
        EXPECT_NEAR(*r->nernstVolts, c.volts, 2e-6) << c.conc;
        EXPECT_NEAR(r->kilojoules, c.kilojoules, 1e-6) << c.conc;
    }
    // [Cu2+] = 1e-40: -1.10 + 0.01283987 x 92.10340 = +0.082596 V with zinc the
    // cathode, the cell's reaction the other way.
    auto swapped = CellOf("Zn", "Cu", "", "Cu2+=1e-40M");
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->cathode.couple, "Zn2+/Zn");
    EXPECT_EQ(swapped->overall.Text(false), "Zn^2+ + Cu -> Zn + Cu^2+");
    EXPECT_NEAR(*swapped->nernstVolts, 0.082596, 2e-6);
    EXPECT_LT(swapped->kilojoules, 0);
    auto standard = CellOf("Zn", "Cu");
    ASSERT_TRUE(standard);
    EXPECT_FALSE(standard->nernstVolts);
    // An ion of neither half-cell, one given twice, a concentration without its unit.
    for (const char* conc : {"Fe2+=0.10M", "Zn2+=0.1M Zn2+=0.2M", "Zn2+=0.1", "Zn=0.1M"}) {
        auto q = ReadCellQuestion({"Zn", "Cu", "", conc});
        ASSERT_FALSE(q) << conc;
        EXPECT_EQ(q.error().field, kCellConcentrations) << conc;
    }
}

TEST(ChemCell, EveryHalfEquationOfTheTableBalancesAndItsCouplesRead) {
    for (const ElectrodeCouple& entry : ElectrodePotentials()) {
        auto equation = ParseEquation(entry.halfEquation);
        ASSERT_TRUE(equation) << entry.halfEquation;
        EXPECT_TRUE(CheckBalance(*equation).balanced) << entry.halfEquation;
        // Each couple against a silver half-cell (silver's against copper).
        const char* other = std::string_view(entry.couple) == "Ag+/Ag" ? "Cu" : "Ag";
        auto r = CellOf(entry.couple, other);
        EXPECT_TRUE(r) << entry.couple << ": " << (r ? "" : r.error().message);
    }
}

TEST(ChemCell, BadCellsAreRefusedInTheirField) {
    struct Case {
        const char *first, *second, *own;
        CellField field;
        const char* says;
    };
    const Case cases[] = {
        {"Zn", "Zn2+/Zn", "", kCellSecond, "both half-cells are Zn2+/Zn"},
        {"Cu", "Cu", "", kCellSecond, "both half-cells"},
        {"Xx", "Cu", "", kCellFirst, "unknown element symbol"},
        {"Zn", "Co3+/Co2+", "", kCellSecond, "the table has no E\u00B0 for Co3+/Co2+"},
        {"Zr", "Cu", "", kCellFirst, "the table has no couple of Zr"},
        {"Zn", "Cu", "Ag+/Ag=0.80", kCellOwn, "Ag+/Ag is not one of the cell's half-cells"},
        {"Zn", "Cu", "Zn2+/Zn=volts", kCellOwn, "a number of volts"},
        {"Zn", "Cu", "Zn2+/Zn", kCellOwn, "give the couple and its E"},
        {"", "Cu", "", kCellFirst, "give the two half-cells"},
        {"Cu2+/Cu2+", "Zn", "", kCellFirst, "two different species"},
    };
    // An acid couple with an alkaline one: water's own ions make the
    // overall equation no one equation.
    auto mixed = CellOf("O2/OH-", "H+/H2");
    ASSERT_FALSE(mixed);
    EXPECT_NE(mixed.error().message.find("more than one overall equation"), std::string::npos)
        << mixed.error().message;
    for (const Case& c : cases) {
        auto question = ReadCellQuestion({c.first, c.second, c.own});
        ASSERT_FALSE(question) << c.first << " " << c.second << " " << c.own;
        EXPECT_EQ(question.error().field, c.field) << c.first << " " << c.own;
        EXPECT_NE(question.error().error.message.find(c.says), std::string::npos)
            << question.error().error.message;
    }
    // Two couples of the same E° have no positive electrode.
    auto same = CellOf("Zn", "Cu", "Cu=-0.76");
    ASSERT_FALSE(same);
    EXPECT_NE(same.error().message.find("same E"), std::string::npos);
    // 0.01 V apart they do.
    EXPECT_TRUE(CellOf("Zn", "Cu", "Cu=-0.75"));
}

}  // namespace
}  // namespace portalix::chem
