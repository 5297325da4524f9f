// The school table of atomic masses, to one decimal, through the engine,
// the calculator and balornix.  The references are worked by hand from the
// table school books print (H 1.0, C 12.0, O 16.0, Ca 40.1, Cl 35.5, Cu 63.5):
// H2O 2 x 1.0 + 16.0 = 18.0; CaCO3 40.1 + 12.0 + 3 x 16.0 = 100.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "balornix/balornix_run.h"
#include "balornix/subcommands.h"
#include "calculator_support.h"
#include "chem/empirical_question.h"
#include "chem/equation.h"
#include "chem/formula.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix {
namespace {

using chem::WeightTable;
using test::Join;
using test::RowWith;
using test::RunScript;
using test::ScreenText;
using test::Typed;

TEST(SchoolTable, WeightsAreTheStandardOnesToOneDecimal) {
    const struct {
        const char* symbol;
        double school;
    } cases[] = {{"H", 1.0},   {"C", 12.0},  {"O", 16.0},  {"Na", 23.0},  {"Ca", 40.1},
                 {"Cl", 35.5}, {"Cu", 63.5}, {"Zn", 65.4}, {"He", 4.0},   {"S", 32.1},
                 {"Tc", 98},   {"Br", 79.9}, {"K", 39.1},  {"Ag", 107.9}, {"Pb", 207.2}};
    for (const auto& c : cases) {
        const chem::ElementId id = chem::FindElement(c.symbol)->id;
        EXPECT_DOUBLE_EQ(chem::WeightOf(id, WeightTable::School).weight, c.school) << c.symbol;
        EXPECT_EQ(chem::WeightOf(id, WeightTable::Standard).weight, chem::ElementById(id).weight);
    }
}

TEST(SchoolTable, MolarMassesAndTheirWorkingFollowTheTable) {
    const struct {
        const char* formula;
        const char* mass;
        const char* step;
    } cases[] = {
        {"H2O", "18.0", "M(H2O) = 2 x 1.0 + 16.0 = 18.0 g/mol"},
        {"CaCO3", "100.1", "M(CaCO3) = 40.1 + 12.0 + 3 x 16.0 = 100.1 g/mol"},
        // 63.5 + 32.1 + 4 x 16.0 + 5 x (2 x 1.0 + 16.0) = 249.6
        {"CuSO4.5H2O", "249.6", nullptr},
        {"NaCl", "58.5", "M(NaCl) = 23.0 + 35.5 = 58.5 g/mol"},
    };
    for (const auto& c : cases) {
        chem::Formula f = *chem::ParseFormula(c.formula);
        chem::UseWeightTable(f, WeightTable::School);
        EXPECT_EQ(chem::FormatFixed(f.mass, f.massDecimals), c.mass) << c.formula;
        if (c.step) {
            EXPECT_EQ(chem::CompositionSteps(f).front(), c.step);
        }
        chem::UseWeightTable(f, WeightTable::Standard);  // and back, as read
        const chem::Formula read = *chem::ParseFormula(c.formula);
        EXPECT_EQ(f.mass, read.mass) << c.formula;
        EXPECT_EQ(f.massDecimals, read.massDecimals) << c.formula;
    }
}

const std::string kF5 = keys::Extended(scan::kF5);

TEST(SchoolTable, TheCalculatorsSettingChangesTheMassAndReactingScreens) {
    SimMachine mass;
    RunScript(mass, Join({{kF5, "M", keys::kEnter}, Typed("H2O"), {keys::kEnter}}));
    EXPECT_GT(RowWith(mass, "18.0 g/mol"), 0) << ScreenText(mass);
    EXPECT_EQ(RowWith(mass, "18.015"), 0) << ScreenText(mass);
    EXPECT_GT(RowWith(mass, "school table of atomic masses"), 0) << ScreenText(mass);

    // 10.0 g / 100.1 g/mol = 0.09990 mol; CaO 0.09990 x 56.1 = 5.60 g,
    // CO2 0.09990 x 44.0 = 4.40 g.
    SimMachine react;
    RunScript(react, Join({{kF5, "R", keys::kEnter},
                           Typed("CaCO3 -> CaO + CO2"),
                           {keys::kTab},
                           Typed("CaCO3=10.0g"),
                           {keys::kEnter}}));
    EXPECT_GT(RowWith(react, "100.1"), 0) << ScreenText(react);
    EXPECT_GT(RowWith(react, "5.60"), 0) << ScreenText(react);
    EXPECT_GT(RowWith(react, "school table of atomic masses"), 0) << ScreenText(react);

    // The menu says which table answers; F5 again goes back to the standard.
    SimMachine back;
    RunScript(back, Join({{kF5, kF5, "M", keys::kEnter}, Typed("H2O"), {keys::kEnter}}));
    EXPECT_GT(RowWith(back, "18.015 g/mol"), 0) << ScreenText(back);
    SimMachine menu;
    RunScript(menu, {kF5});
    EXPECT_GT(RowWith(menu, "F5 Table: school"), 0) << ScreenText(menu);
}

TEST(SchoolTable, TheCompositionAndAmountScreensFollowTheSetting) {
    const struct {
        std::string letter;
        std::vector<std::string> fields, expected, absent;
    } cases[] = {
        // CuSO4.5H2O: 63.5 + 32.1 + 9 x 16.0 + 10 x 1.0 = 249.6 g/mol, its
        // water 5 x 18.0 = 90.0: 36.06 % (36.08 % on the standard table).
        {"P",
         {"CuSO4.5H2O", "", "H2O"},
         {"249.6 g/mol", ": 36.06 % of the mass", "school table of atomic masses"},
         {"36.08", "249.68"}},
        // CaCO3 100.1: Ca 40.1 / 100.1 = 40.06 %, C 12.0 / 100.1 = 11.99 %.
        {"P", {"CaCO3", "", ""}, {"100.1 g/mol", "40.06", "11.99"}, {"40.04", "100.09"}},
        // NaCl 23.0 + 35.5 = 58.5: 5.85 g is 0.1000 mol (0.1001 of 58.44).
        {"S",
         {"NaCl=5.85g", "250cm3"},
         {"58.5 g/mol", "0.400 mol/dm3", "c = n / V = 0.1000 mol", "school table of atomic masses"},
         {"0.1001", "58.44"}},
        // CO2 12.0 + 2 x 16.0 = 44.0: 4.40 g is 0.1000 mol (0.09998 of 44.009).
        {"G",
         {"CO2=4.40g", "", ""},
         {"4.40 g " + std::string(1, '\xf6') + " 44.0 g/mol = 0.1000 mol",
          "school table of atomic masses"},
         {"44.01"}},
        // A titration and a back titration say so (their masses below, in
        // balornix's working).
        {"T",
         {"HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@? NaOH=20.0cm3@0.100M", "", ""},
         {"Concentration of HCl  0.0800 mol/dm3", "school table of atomic masses"},
         {}},
        {"T",
         {"CaCO3 + 2HCl -> CaCl2 + H2O + CO2", "HCl=50.0cm3@0.500M NaOH=31.0cm3@0.200M",
          "CaCO3=1.00g", "HCl + NaOH -> NaCl + H2O"},
         {"94.1 % pure", "school table of atomic masses"},
         {}},
        // 2.00 A for 30 min: 3600 C, 0.03731 mol e-, 0.01866 mol Cu of 63.5
        // g/mol: 1.18 g (1.19 g of 63.546).
        {"C",
         {"Cu2+", "2.00A", "30min", ""},
         {"1.18 g", "school table of atomic masses"},
         {"1.19 g"}},
        // NaOH 23.0 + 16.0 + 1.0 = 40.0 g/mol: 1.00 g is 0.02500 mol, and
        // 1.3585 kJ / 0.02500 mol is 54.3 kJ/mol.
        {"HH",
         {"50.0g", "+6.5K", "", "NaOH=1.00g"},
         {"dH = -54.3 kJ/mol", "school table of atomic masses"},
         {}},
        // Cu 63.5 g is 1.00 mol of 63.5 g/mol (0.999 mol of 63.546).
        {"A",
         {"Cu=63.5g"},
         {"63.5 g/mol", "Amount       1.00 mol", "school table of atomic masses"},
         {"0.999", "63.546"}},
    };
    for (const auto& c : cases) {
        // Electrolysis is in the group of cells ("C"), as "E"; heat in the
        // group "H", as "H".
        std::vector<std::string> chosen = {kF5, c.letter.substr(0, 1), keys::kEnter};
        if (c.letter == "C") chosen.insert(chosen.end(), {"E", keys::kEnter});
        if (c.letter == "HH") chosen.insert(chosen.end(), {"H", keys::kEnter});
        test::ExpectFieldsGive(chosen, c.fields, c.expected, c.absent);
    }
}

TEST(SchoolTable, EmpiricalFormulasAreWorkedFromTheTable) {
    // By hand from the school weights (Mg 24.3, Fe 55.8, S 32.1; CO2 12.0 +
    // 2 x 16.0 = 44.0, H2O 18.0, NH3 14.0 + 3 x 1.0 = 17.0, CuSO4 159.6).
    const struct {
        const char* parts;
        const char* molarMass;
        const char* formula;
        double mass;
        std::vector<double> ratios;
        const char* step;
    } cases[] = {
        // C 0.561 x 12.0 / 44.0 = 0.153 g, H 0.306 x 2.0 / 18.0 = 0.034 g,
        // O 0.255 - 0.153 - 0.034 = 0.068 g: 0.01275, 0.034, 0.00425 mol, 3 : 8 : 1
        // (3.015 : 8.034 : 1 on the standard table).
        {"burnt=0.255g CO2=0.561g H2O=0.306g",
         "",
         "C3H8O",
         60.0,
         {3, 8, 1},
         "m(C) = 0.561 g CO2 x 12.0 \u00F7 44.0 = 0.153"},
        // N 0.0510 x 14.0 / 17.0 = 0.0420 g; C 0.072027, H 0.015011, O 0.096162 g.
        {"burnt=0.2252g CO2=0.2641g H2O=0.1351g NH3=0.0510g",
         "",
         "C2H5NO2",
         75.0,
         {2.00076, 5.00370, 1, 2.00337},
         "m(N) = 0.0510 g NH3 x 14.0 \u00F7 17.0 = 0.0420"},
        // (1.60 / 16.0) / (2.40 / 24.3) = 1.0125
        {"Mg=2.40g O=1.60g", "", "MgO", 40.3, {1, 1.0125}, "n(Mg) = 2.40 g \u00F7 24.3 g/mol"},
        // (30.06 / 16.0) / (69.94 / 55.8) = 1.49892, where the standard
        // weights give 1.50022: the ratio shows as 1.499, not 1.500.
        {"Fe=69.94% O=30.06%", "", "Fe2O3", 159.6, {1, 1.49892}, "n(Fe) = 69.94 g \u00F7 55.8"},
        // x = (0.90 / 18.0) / (1.60 / 159.6) = 4.9875; 159.6 + 5 x 18.0 = 249.6.
        {"CuSO4=1.60g H2O=0.90g",
         "",
         "CuSO4.5H2O",
         249.6,
         {1, 4.9875},
         "M(CuSO4) = 63.5 + 32.1 + 4 x 16.0 = 159.6 g/mol"},
        {"CuSO4 hydrated=2.50g anhydrous=1.60g",
         "",
         "CuSO4.5H2O",
         249.6,
         {1, 4.9875},
         "M(H2O) = 2 x 1.0 + 16.0 = 18.0 g/mol"},
        // CH2O 30.0 g/mol: 180.16 / 30.0 = 6.005, C6H12O6.
        {"C=40.00% H=6.71% O=53.29%",
         "180.16",
         "CH2O",
         30.0,
         {1.00081, 2.01464, 1},
         "M(CH2O) = 12.0 + 2 x 1.0 + 16.0 = 30.0 g/mol; 180.16 \u00F7 30.0 = 6.01"},
    };
    for (const auto& c : cases) {
        auto q =
            chem::ReadEmpiricalQuestion({c.parts, c.molarMass, "", "", "", WeightTable::School});
        ASSERT_TRUE(q.ok()) << c.parts;
        auto r = chem::AnswerEmpirical(*q);
        ASSERT_TRUE(r.ok()) << c.parts << ": " << r.error().message;
        EXPECT_EQ(r->empirical, c.formula) << c.parts;
        EXPECT_NEAR(r->empiricalMass, c.mass, 1e-9) << c.parts;
        ASSERT_EQ(r->ratios.size(), c.ratios.size()) << c.parts;
        for (size_t k = 0; k < c.ratios.size(); ++k)
            EXPECT_NEAR(r->ratios[k], c.ratios[k], 1e-5) << c.parts << " " << r->names[k];
        const auto& steps = r->working.steps;
        EXPECT_TRUE(std::any_of(steps.begin(), steps.end(),
                                [&](const std::string& s) { return s.starts_with(c.step); }))
            << c.parts << ": " << c.step;
        EXPECT_EQ(r->working.notes.back(),
                  std::string("molar masses from the ") + chem::kSchoolTableNote)
            << c.parts;
    }
}

TEST(SchoolTable, TheEmpiricalScreenFollowsTheSetting) {
    // As worked above: C3H8O 60.0 g/mol, CO2 44.0; CuSO4.5H2O 249.6, x 4.99.
    const std::string divide = " " + std::string(1, '\xf6') + " ";
    test::ExpectFieldsGive(
        {kF5, "E", keys::kEnter}, {"burnt=0.255g CO2=0.561g H2O=0.306g", ""},
        {"(60.0 g/mol)", "x 12.0" + divide + "44.0 =", "school table of atomic masses"},
        {"44.009", "standard table"});
    test::ExpectFieldsGive(
        {kF5, "E", keys::kEnter}, {"CuSO4=1.60g H2O=0.90g", ""},
        {"(249.6 g/mol)", "x = 4.99, nearest 5", "school table of atomic masses"}, {"249.68"});
    // On the standard table no word of it: Mg 24.305 in the working.
    test::ExpectFieldsGive({"E", keys::kEnter}, {"Mg=2.40g O=1.60g", ""},
                           {"Empirical formula", "24.305 g/mol"}, {"table of atomic masses"});
}

TEST(SchoolTable, WhereNoMolarMassEntersTheAnswerSaysNothingOfTheTable) {
    SimMachine balance;
    RunScript(balance, Join({{kF5, "B", keys::kEnter}, Typed("H2 + O2 -> H2O"), {keys::kEnter}}));
    EXPECT_GT(RowWith(balance, "a = 2, b = 1, c = 2"), 0) << ScreenText(balance);
    EXPECT_EQ(RowWith(balance, "table of atomic masses"), 0) << ScreenText(balance);
    test::ExpectFieldsGive({kF5, "H", keys::kEnter, "P", keys::kEnter}, {"HCl=0.0100M", ""},
                           {"pH = 2.00 (strong acid)"}, {"table of atomic masses"});
    // The heat screen weighs only a substance given by its mass: q alone, or
    // dH from moles, takes no molar mass (50.0 x 4.18 x 6.5 = 1358.5 J;
    // 1.3585 kJ / 0.0250 mol = 54.3 kJ/mol).
    const std::vector<std::string> heat = {kF5, "H", keys::kEnter, "H", keys::kEnter};
    test::ExpectFieldsGive(heat, {"50.0g", "+6.5K", "", ""}, {"q = 1.36 kJ"},
                           {"table of atomic masses"});
    test::ExpectFieldsGive(heat, {"50.0g", "+6.5K", "", "0.0250mol"}, {"dH = -54.3 kJ/mol"},
                           {"table of atomic masses"});
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string Answer(const std::vector<std::string>& args) {
    const BalornixCommand c = ParseBalornixArgs(args);
    EXPECT_EQ(c.action, BalornixCommand::Action::Run) << c.error;
    File in(tmpfile(), fclose), out(tmpfile(), fclose), err(tmpfile(), fclose);
    EXPECT_EQ(RunBalornix(c, in.get(), out.get(), err.get()), 0);
    std::rewind(out.get());
    std::string text;
    for (int ch; (ch = std::fgetc(out.get())) != EOF;) text.push_back(static_cast<char>(ch));
    return text;
}

TEST(SchoolTable, BalornixTakesTheTableBeforeOrAfterTheSubcommand) {
    EXPECT_NE(Answer({"--table", "school", "mass", "--ascii", "H2O"}).find("H2O  18.0 g/mol"),
              std::string::npos);
    EXPECT_NE(Answer({"mass", "--ascii", "--table=school", "CaCO3"}).find("CaCO3  100.1 g/mol"),
              std::string::npos);
    const std::string react = Answer(
        {"react", "--ascii", "--steps", "--table", "school", "CaCO3 -> CaO + CO2", "CaCO3=10.0g"});
    EXPECT_NE(react.find("M(CaCO3) = 40.1 + 12.0 + 3 x 16.0 = 100.1 g/mol"), std::string::npos)
        << react;
    EXPECT_NE(react.find("school table of atomic masses"), std::string::npos) << react;
    // 1.00 mol of NaCl 58.5 g/mol: 58.5 g to weigh out (58.4 g of 58.44).
    const std::string solution =
        Answer({"--table", "school", "solution", "--ascii", "NaCl", "1.00dm3@1.00M"});
    EXPECT_NE(solution.find("Weigh out 58.5 g of NaCl"), std::string::npos) << solution;
    EXPECT_NE(solution.find("school table of atomic masses"), std::string::npos) << solution;
    // CO2 44.0 g/mol; HCl 36.5 g/mol, 0.002000 mol of it 0.0730 g.
    const std::string gas = Answer({"gas", "--table", "school", "--steps", "--ascii", "CO2=4.40g"});
    EXPECT_NE(gas.find("= 12.0 + 2 x 16.0 = 44.0 g/mol"), std::string::npos) << gas;
    EXPECT_NE(gas.find("school table of atomic masses"), std::string::npos) << gas;
    const std::string heat = Answer(
        {"heat", "--table=school", "--steps", "--ascii", "50.0g", "+6.5K", "--of", "NaOH=1.00g"});
    EXPECT_NE(heat.find("M(NaOH) = 23.0 + 16.0 + 1.0 = 40.0 g/mol"), std::string::npos) << heat;
    const std::string titre =
        Answer({"titrate", "--table=school", "--steps", "--ascii", "HCl + NaOH -> NaCl + H2O",
                "HCl=25.0cm3@?", "NaOH=20.0cm3@0.100M"});
    EXPECT_NE(titre.find("m(HCl) = 0.002000 mol x 36.5 g/mol = 0.0730 g"), std::string::npos)
        << titre;
    // The back titration: 0.02500 - 0.00620 = 0.01880 mol HCl reacted,
    // 0.009400 mol CaCO3 of 100.1 g/mol.
    const std::string back =
        Answer({"titrate", "--table=school", "--steps", "--ascii", "--back",
                "CaCO3 + 2HCl -> CaCl2 + H2O + CO2", "HCl + NaOH -> NaCl + H2O",
                "HCl=50.0cm3@0.500M", "NaOH=31.0cm3@0.200M", "--sample", "CaCO3=1.00g"});
    EXPECT_NE(back.find("0.009400 mol x 100.1 g/mol"), std::string::npos) << back;
    EXPECT_NE(back.find("school table of atomic masses"), std::string::npos) << back;
    const BalornixCommand bad = ParseBalornixArgs({"mass", "--table", "exam", "H2O"});
    EXPECT_EQ(bad.action, BalornixCommand::Action::Error);
    EXPECT_EQ(bad.error, "--table takes standard or school, not 'exam'");
}

TEST(SchoolTable, EverySubcommandTakesTheSchoolTable) {
    // Each weighs from it, or takes no molar mass: none refuses it as one
    // whose masses come from the standard table.
    for (const BalornixSubcommand& sub : BalornixSubcommands()) {
        const BalornixCommand c = ParseBalornixArgs({sub.name, "--table=school", "X"});
        EXPECT_EQ(c.error.find("is not yet used by"), std::string::npos) << sub.name;
    }
    // The fronts' answers from it, hand-worked as above: C3H8O 60.0 g/mol;
    // Fe2O3's ratio 1.499 (1.500 on the standard table).
    const std::string burnt = Answer({"empirical", "--table", "school", "--steps", "--ascii",
                                      "--burnt", "0.255g", "CO2=0.561g", "H2O=0.306g"});
    EXPECT_NE(burnt.find("Mole ratio: C 3.000 : H 8.000 : O 1.000\n"), std::string::npos) << burnt;
    EXPECT_NE(burnt.find("Empirical formula: C3H8O  (60.0 g/mol)"), std::string::npos) << burnt;
    EXPECT_NE(burnt.find("m(H) = 0.306 g H2O x 2 x 1.0 "), std::string::npos) << burnt;
    EXPECT_NE(burnt.find("school table of atomic masses"), std::string::npos) << burnt;
    for (const auto& [table, ratio] : {std::pair{"school", "O 1.499\n"}, {"standard", "O 1.500\n"}})
        EXPECT_NE(Answer({"empirical", "--table", table, "Fe=69.94%", "O=30.06%"}).find(ratio),
                  std::string::npos)
            << table;
}

}  // namespace
}  // namespace portalix
