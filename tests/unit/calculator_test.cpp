// The calculator's screens worked through the keyboard on the simulated
// machine: what a user types, what the screen then shows.
#include "calculator/calculator.h"

#include <gtest/gtest.h>

#include "calculator/calculator_screen.h"
#include "calculator/help_texts.h"
#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "calculator/task_table.h"
#include "calculator_support.h"

namespace portalix {
namespace {

using namespace test;

// The reacting masses screen: the equation, then the amounts given.
void RunReacting(SimMachine& m, const std::string& equation, const std::string& amounts) {
    RunScript(m, Join({{keys::kDown, keys::kDown, keys::kEnter},
                       Typed(equation),
                       {keys::kEnter},
                       Typed(amounts),
                       {keys::kEnter}}));
}

// The row of a results table that begins with the species.
int TableRow(const SimMachine& m, const std::string& species) {
    for (int row = 1; row <= 25; ++row)
        if (m.rowText(row).compare(3, species.size() + 2, Shown(species) + "  ") == 0) return row;
    return 0;
}

TEST(CalculatorTest, AFormulaWithATypoIsMarkedThenCorrected) {
    SimMachine m;
    RunScript(m, Join({{keys::kEnter}, Typed("Ch3OH"), {keys::kEnter}}));
    const int message = RowWith(m, "unknown element symbol");
    ASSERT_GT(message, 0) << "the error window names the fault";
    EXPECT_NE(m.rowText(message + 1).find(AsTyped("Ch3OH")), std::string::npos);
    // The mark stands under the "h" of "Ch", the character the reading stopped at
    // or the symbol's first letter: either way within the symbol.
    const std::string marks = m.rowText(message + 2);
    const size_t typed = m.rowText(message + 1).find(AsTyped("Ch3OH"));
    const size_t mark = marks.find('^');
    ASSERT_NE(mark, std::string::npos);
    EXPECT_TRUE(mark == typed || mark == typed + 1) << marks;
    EXPECT_EQ(RejectSounds(m), 1);

    SimMachine fixed;
    RunScript(fixed, Join({{keys::kEnter},
                           Typed("Ch3OH"),
                           {keys::kEnter, keys::kHome, keys::kDelete, keys::kDelete},
                           Typed("CH"),
                           {keys::kEnter}}));
    EXPECT_GT(RowWith(fixed, "Molar mass    32.042 g/mol"), 0);  // 12.011 + 4(1.008) + 15.999
    EXPECT_EQ(RowWith(fixed, "unknown element symbol"), 0) << "the error window is gone";
    const int oxygen = RowWith(fixed, "15.999 ");
    ASSERT_GT(oxygen, 0);
    EXPECT_NE(fixed.rowText(oxygen).find("49.93"), std::string::npos);  // 15.999 / 32.042
}

// Every fault the reading finds, in text order: each message with the typed
// text below it and the mark under its faulty symbol; beyond what the desk
// holds, a count of the rest.
TEST(CalculatorTest, EveryFaultOfALineIsMarked) {
    SimMachine m;
    RunScript(m, Join({{keys::kEnter}, Typed("Xx2Qq3Zz"), {keys::kEnter}}));
    const struct {
        const char* symbol;
        size_t at;  // in the text typed
    } faults[] = {{"Xx", 0}, {"Qq", 3}, {"Zz", 6}};
    int above = 0;
    for (const auto& f : faults) {
        const int message = RowWith(m, std::string("unknown element symbol \"") + f.symbol + "\"");
        ASSERT_GT(message, above) << f.symbol << "\n" << ScreenText(m);
        const size_t typed = m.rowText(message + 1).find(AsTyped("Xx2Qq3Zz"));
        ASSERT_NE(typed, std::string::npos) << f.symbol;
        EXPECT_EQ(m.rowText(message + 2).find('^'), typed + f.at) << f.symbol;
        above = message;
    }
    EXPECT_EQ(RowWith(m, " more"), 0);
    EXPECT_EQ(RejectSounds(m), 1);

    // Nine unknown symbols take more rows than the desk has below the field.
    SimMachine many;
    RunScript(many, Join({{keys::kDown, keys::kEnter},
                          Typed("Qa + Qb + Qc + Qd + Qe + Qf + Qg + Qh -> Qi"),
                          {keys::kEnter}}));
    int shown = 0, lastMark = 0;
    for (int row = 1; row <= 25; ++row) {
        if (many.rowText(row).find("unknown element symbol") != std::string::npos) ++shown;
        if (many.rowText(row).find("^ column") != std::string::npos) lastMark = row;
    }
    ASSERT_GE(shown, 2) << ScreenText(many);
    ASSERT_LT(shown, 9) << ScreenText(many);
    const int count = RowWith(many, " and " + std::to_string(9 - shown) + " more");
    EXPECT_EQ(count, lastMark + 1) << ScreenText(many);
    EXPECT_LE(count, 23) << "inside the window's frame, above the key line";
}

TEST(CalculatorTest, AnEquationIsBalancedWithAnArrow) {
    SimMachine m;
    RunScript(m, Join({{keys::kDown, keys::kEnter}, Typed("Fe + O2 -> Fe2O3"), {keys::kEnter}}));
    EXPECT_GT(RowWith(m, Shown("4Fe + 3O2 -> 2Fe2O3")), 0);
}

TEST(CalculatorTest, ReactingMassesMarkTheLimitingReactant) {
    SimMachine m;
    RunReacting(m, "2H2 + O2 -> 2H2O", "H2=4.0g O2=16.0g");
    // 16.0 g of O2 is 0.500 mol and needs 1.00 mol of H2 (2.02 g) of the
    // 1.98 mol given: oxygen runs out, 18.0 g of water forms.
    const int oxygen = RowWith(m, " " + Shown("O2") + "  ");
    ASSERT_GT(oxygen, 0);
    EXPECT_NE(m.rowText(oxygen).find("0.500"), std::string::npos) << m.rowText(oxygen);
    // Bright white on red: it stands out, and reads where dark red on cyan did not.
    EXPECT_EQ(m.attrAt(oxygen, 10), 16 * 4 + 15) << "the limiting reactant stands out in red";
    const int water = RowWith(m, " " + Shown("H2O") + "  ");
    ASSERT_GT(water, 0);
    EXPECT_NE(m.rowText(water).find("18.0"), std::string::npos) << m.rowText(water);
    EXPECT_GT(RowWith(m, "Limiting reactant: " + Shown("O2")), 0);
}

// The figure a results table shows under `heading` in the row of
// `species`: the table's figures stand right-aligned under the right end of
// their heading, `width` cells wide.
std::string TableCell(const SimMachine& m, const std::string& species, const std::string& heading,
                      int width) {
    const int headings = RowWith(m, "Species ");
    const int row = TableRow(m, species);
    if (headings == 0 || row == 0) return "no such row";
    // The heading as a word of its own ("mol", not the end of "g/mol").
    const std::string line = m.rowText(headings) + " ";
    size_t at = line.find(" " + heading + " ");
    if (at == std::string::npos) return "no such heading";
    const size_t end = at + 1 + heading.size();
    std::string cell = m.rowText(row).substr(end - static_cast<size_t>(width), width);
    const size_t first = cell.find_first_not_of(' ');
    return first == std::string::npos ? "" : cell.substr(first);
}

// Each column of the reacting table read cell by cell: what is given, what
// reacts (in moles and grams) and what is left.  2H2 + O2 -> 2H2O with 4.0
// g H2 (2.016 g/mol, 1.98 mol) and 16.0 g O2 (31.998, 0.500 mol): 1.00 mol
// H2 (2.02 g) reacts and 4.0 - 2.016 = 1.98 g is left, while the oxygen is
// used up; 0.500 x 2 x 18.015 = 18.0 g of water forms.
TEST(CalculatorTest, ReactingTableCellsHoldTheirOwnFigures) {
    SimMachine m;
    RunReacting(m, "2H2 + O2 -> 2H2O", "H2=4.0g O2=16.0g");
    const struct {
        const char* species;
        const char* mol;
        const char* given;
        const char* reacts;
        const char* left;
    } rows[] = {
        {"H2", "1.00", "4.00", "2.02", "1.98"},
        {"O2", "0.500", "16.0", "16.0", "0.00"},
        {"H2O", "1.00", "", "18.0", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.species);
        EXPECT_EQ(TableCell(m, r.species, "mol", 10), r.mol);
        EXPECT_EQ(TableCell(m, r.species, "given g", 9), r.given);
        EXPECT_EQ(TableCell(m, r.species, "reacts g", 10), r.reacts);
        EXPECT_EQ(TableCell(m, r.species, "left g", 9), r.left);
    }
}

// A limiting reactant whose name stands on a line of its own keeps its red
// on both lines: the name's and the figures' below it.  Butan-1-ol (74.123
// g/mol): 7.41 g is 0.100 mol and needs 0.600 mol O2 (19.2 g) of the 100 g.
TEST(CalculatorTest, ALongLimitingReactantIsRedOnBothItsLines) {
    SimMachine m;
    RunReacting(m, "CH3CH2CH2CH2OH(l) + 6O2 -> 4CO2 + 5H2O", "CH3CH2CH2CH2OH=7.41g O2=100g");
    const int name = RowWith(m, " " + Shown("CH3CH2CH2CH2OH(l)") + "  ");
    ASSERT_GT(name, 0);
    const int figures = name + 1;
    ASSERT_NE(m.rowText(figures).find("74.123"), std::string::npos) << m.rowText(figures);
    // The limiting reactant's rows stand out in red (text or ground).
    constexpr uint8_t kRed = report::kLimiting;
    static_assert((kRed & 0x0F) == 4 || ((kRed >> 4) & 0x07) == 4);
    const size_t nameAt = m.rowText(name).find(Shown("CH3"));
    const size_t massAt = m.rowText(figures).find("74.123");
    EXPECT_EQ(m.attrAt(name, static_cast<int>(nameAt) + 1), kRed);
    EXPECT_EQ(m.attrAt(figures, static_cast<int>(massAt) + 1), kRed);
    const int oxygen = TableRow(m, "O2");
    ASSERT_GT(oxygen, 0);
    EXPECT_NE(m.attrAt(oxygen, static_cast<int>(massAt) + 1), kRed) << "only the limiting one";
}

// A task from the menu (`downs` below the first), its fields typed one
// after another with Enter, and lines the results must hold.
struct WorkedCase {
    int downs;
    std::vector<std::string> fields;
    std::vector<std::string> expected;  // each on some row, as the screen shows it
    std::vector<std::string> absent;    // on no row
};

void ExpectWorked(const WorkedCase& c) {
    std::vector<std::string> keys(static_cast<size_t>(c.downs), keys::kDown);
    keys.push_back(keys::kEnter);
    ExpectFieldsGive(keys, c.fields, c.expected, c.absent);
}

TEST(CalculatorTest, WorkedExamplesOnEachScreen) {
    const WorkedCase cases[] = {
        // 10.0 g CaCO3 is 10.0 / 100.086 = 0.0999 mol, and gives as much CaO:
        // 0.0999 x 56.077 = 5.60 g; 5.0 g of it is 5.0 / 5.60 = 89.2 %.  Atom
        // economy 56.077 / 100.086 = 56.0 %.  With one reactant given there
        // are no others to be left over.
        {3,
         {"CaCO3 -> CaO + CO2", "CaCO3=10.0g", "CaO=5.0g"},
         {"Theoretical yield 5.60 g, obtained 5.00 g: percentage yield 89.2 %",
          "Atom economy for CaO: 56.0 %", "Limiting reactant: " + Shown("CaCO3") + " (in red)."},
         {"the others given"}},
        // Ca(OH)2 is 40.078 + 2(15.999 + 1.008) = 74.092 g/mol; half a mole
        // is 37.0 g with 20.0 g Ca (54.09 %), 16.0 g O, 1.01 g H.
        {5,
         {"Ca(OH)2", "0.5mol", ""},
         {"74.092 g/mol", "Sample: 37.0 g", "54.09      20.0 g", "43.19      16.0 g",
          "2.72      1.01 g"},
         {}},
        // 25.0 cm3 of 0.100 M NaOH (39.997 g/mol) is 0.00250 mol, 0.100 g,
        // 4.00 g/dm3; 250 cm3 of 0.200 M NaCl (58.44 g/mol) is 0.0500 mol at
        // 0.200 x 58.44 = 11.7 g/dm3.
        {4,
         {"NaOH=25.0cm3@0.100M"},
         {"Amount       0.00250 mol", "Mass         0.100 g", "4.00 g/dm3"},
         {}},
        // A name wider than its column stands on a line of its own: butan-1-ol
        // is 4(12.011) + 10(1.008) + 15.999 = 74.123 g/mol, 7.41 g of it
        // 0.100 mol, burning in 0.600 mol O2 (19.2 g).
        {2,
         {"CH3CH2CH2CH2OH(l) + 6O2 -> 4CO2 + 5H2O", "CH3CH2CH2CH2OH=7.41g"},
         {" " + Shown("CH3CH2CH2CH2OH(l)") + "  ",
          std::string(15, ' ') + "1   74.123     0.100     7.41      7.41", "19.2"},
         {}},
        {0,
         {"CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2OH -> CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2OH"},
         {" " + Shown("CH3CH2CH2CH2CH2CH2CH2CH2CH2CH2OH") + " "},
         {}},
        // A solution has no gas volumes.
        {4, {"NaCl=250cm3@0.200M"}, {"Amount       0.0500 mol", "= 11.7 g/dm3"}, {"As a gas"}},
        // Only a gas has a gas volume: a solid has none, an unmarked species
        // only when it is among the usual gases, and the screen says which.
        // 4.40 g CO2 (44.009) is 0.1000 mol: 2.40 dm3 at RTP, 2.24 at STP.
        {4, {"NaCl(s)=5.85g"}, {"No gas volume: a species marked (s) is no gas."}, {"As a gas"}},
        {4, {"NaCl=5.85g"}, {"not among the usual gases"}, {"As a gas"}},
        {4, {"CO2=4.40g"}, {"taken as a gas", "2.40 dm3", "2.24 dm3"}, {}},
        // A titrant given only as a concentration is used up: nothing else
        // is left over.  0.00250 mol NaOH needs 0.00250 / 0.125 = 20.0 cm3.
        {2,
         {"NaOH + HCl -> NaCl + H2O", "NaOH=25.0cm3@0.100M HCl=@0.125M"},
         {"20.0 cm3"},
         {"the others given"}},
        // Coefficients that balance are shown back with the equation.
        {1,
         {"2H2 + O2 -> 2H2O"},
         {"balance every element and the charge:", Shown("2H2 + O2 -> 2H2O")},
         {}},
        // 1.20 dm3 of a gas at RTP is 1.20 / 24.0 = 0.0500 mol, at STP
        // 0.0500 x 22.4 = 1.12 dm3; as CO2 (44.009) 2.20 g.
        {4, {"CO2=1.20dm3@RTP"}, {"0.0500 mol", "Mass         2.20 g", "1.12 dm3"}, {}},
        // The engine's reader of amounts: blanks inside, commas between.
        {4, {"CO2 = 1.20 dm3 @ RTP"}, {"0.0500 mol", "Mass         2.20 g", "1.12 dm3"}, {}},
        {2,
         {"2H2 + O2 -> 2H2O", "H2 = 4.0 g, O2 = 16.0 g"},
         {"Limiting reactant: " + Shown("O2")},
         {}},
        // Two independent balances, each shown with its species taking part.
        {1,
         {"Mg + Ca + O2 -> MgO + CaO"},
         {Shown("2 Mg, 1 O2, 2 MgO"), Shown("2 Ca, 1 O2, 2 CaO")},
         {", 0 "}},
        // The engine's arrows in a message show as the PC's arrows.
        {1,
         {"Fe + O2 Fe2O3"},
         {"no arrow between the reactants and the products (->, \x1a, =, <=>, \x1d)"},
         {}},
        // A message longer than the error window's line goes on below it.
        {2,
         {"Mg + Ca + O2 -> MgO + CaO", "O2=1mol"},
         {"the equation has more than one balance", "any combination of them balances)"},
         {}},
    };
    for (const auto& c : cases) ExpectWorked(c);
}

TEST(CalculatorTest, GasVolumesAtATemperatureAndPressureFromTheList) {
    SimMachine m;
    RunScript(m, Join({{keys::kDown, keys::kDown, keys::kEnter},
                       Typed("CaCO3(s) + 2HCl(aq) -> CaCl2(aq) + H2O(l) + CO2(g)"),
                       {keys::kEnter},
                       Typed("CaCO3=10.0g HCl=50.0cm3@2.00M"),
                       {keys::kEnter, keys::kDown, keys::kDown, keys::kEnter},
                       Typed("25C,100kPa"),
                       {keys::kEnter}}));
    // 50.0 cm3 of 2.00 M acid is 0.100 mol HCl, for 0.0500 mol CaCO3
    // (5.00 g of the 10.0 g: 5.00 g left) and 0.0500 mol CO2, whose volume
    // is nRT/p = 0.0500 x 8.314 x 298.15 / 100000 Pa = 1.24 dm3.
    const int gas = TableRow(m, "CO2(g)");
    ASSERT_GT(gas, 0);
    EXPECT_NE(m.rowText(gas).find("1.24 "), std::string::npos) << m.rowText(gas);
    const int chalk = TableRow(m, "CaCO3(s)");
    ASSERT_GT(chalk, 0);
    EXPECT_NE(m.rowText(chalk).find("5.00 "), std::string::npos) << m.rowText(chalk);
    EXPECT_GT(RowWith(m, "298.15 K, 100000 Pa"), 0);
    // The sentence on the limiting reactant is too long for one line: it
    // goes on in the next rather than being cut.
    const int limiting = RowWith(m, "Limiting reactant: " + Shown("HCl(aq)"));
    ASSERT_GT(limiting, 0);
    EXPECT_NE(m.rowText(limiting + 1).find("shown."), std::string::npos);
    // The list of conditions left nothing of its frame behind.
    for (int row = 2; row <= 24; ++row)
        EXPECT_EQ(m.rowText(row).find('\xD5'), std::string::npos) << row << m.rowText(row);
    // Units in the amounts field keep their plain digits.
    EXPECT_GT(RowWith(m, "HCl=50.0cm3@2.00M"), 0);
}

// F1 shows the help of the screen in use, any key puts the screen back,
// and Esc goes back one level from any field.
TEST(CalculatorTest, HelpOnEveryScreenAndEscBackToTheMenu) {
    const std::string f1 = keys::Extended(scan::kF1);
    const std::string down = keys::kDown;
    struct Case {
        std::vector<std::string> keys;
        std::string helpLine;  // a line of the help expected
        int depth;             // the Esc presses back to the leave box
    };
    const Case cases[] = {
        {{f1}, "Esc, or Leave, asks whether to leave the calculator.", 1},
        {{keys::kEnter, f1}, "A dot joins the parts of a hydrate", 2},
        {{down, keys::kEnter, f1}, "Without coefficients the smallest whole ones", 2},
        {{down, down, keys::kEnter, keys::kEnter, f1}, "Type the equation, then the amounts", 3},
        {{down, down, down, keys::kEnter, f1}, "product and what you obtained", 2},
        {{down, down, down, down, keys::kEnter, f1}, "STP (22.4 dm3/mol)", 2},
        {{"P", keys::kEnter, keys::kEnter, f1}, "(H2O in CuSO4.5H2O, SO4 in Al2(SO4)3)", 3},
        {{"E", keys::kEnter, f1}, "C=40.00% H=6.71% O=53.29%", 2},
        {{"S", keys::kEnter, f1},
         "and of each ion of a salt, as fully dissociated (CaCl2: Ca2+, 2 Cl-)",
         2},
        {{"G", keys::kEnter, f1}, "Species marked (s), (l) or (aq) have no gas volume.", 2},
        {{"O", keys::kEnter, f1}, "what is oxidised and what is reduced", 2},
    };
    for (const auto& c : cases) {
        SimMachine m;
        RunScript(m, c.keys);
        EXPECT_GT(RowWith(m, c.helpLine), 0) << c.helpLine;
        EXPECT_GT(RowWith(m, "any key to go on"), 0) << c.helpLine;

        // A key closes the help, Esc then goes back field by field to the
        // menu, where Esc asks to leave.
        SimMachine back;
        auto keys = c.keys;
        keys.push_back(" ");
        keys.insert(keys.end(), static_cast<size_t>(c.depth), keys::kEsc);
        RunScript(back, keys);
        EXPECT_EQ(RowWith(back, "any key to go on"), 0) << c.helpLine;
        EXPECT_GT(RowWith(back, "Leave the calculator?"), 0) << c.helpLine;
    }
}

TEST(CalculatorTest, PageKeysBringResultsBeyondTheWindowIntoView) {
    // 25 species and a heading are 26 lines, and their working a blank, a
    // heading and a molar mass each, 53 in all; the results window under one
    // field holds 18 rows, the last of them for the count of the others.
    const std::string equation =
        "H2 + He + Li + Be + B + C + N2 + O2 + F2 + Ne + Na + Mg + Al + Si + P + S + Cl2 + Ar + "
        "K + Ca -> Sc + Ti + V + Cr + Mn";
    const auto start = Join({{keys::kEnter}, Typed(equation), {keys::kEnter}});
    SimMachine first;
    RunScript(first, start);
    EXPECT_GT(RowWith(first, "36 more lines below (PgDn)"), 0);
    EXPECT_EQ(RowWith(first, " Mn  "), 0);

    SimMachine next;
    RunScript(next, Join({start, {keys::kPageDown}}));
    EXPECT_GT(RowWith(next, " Mn  "), 0) << "the last species is in view";
    EXPECT_GT(RowWith(next, "17 lines above (PgUp), 19 more lines below (PgDn)"), 0);

    SimMachine last;
    RunScript(last, Join({start, {keys::kPageDown, keys::kPageDown, keys::kPageDown}}));
    EXPECT_GT(RowWith(last, "  M(Mn) = 54.938 g/mol"), 0) << "the last step is in view";
    EXPECT_GT(RowWith(last, "36 lines above (PgUp)"), 0) << "and no further than the end";
    EXPECT_EQ(RowWith(last, "below (PgDn)"), 0);
    EXPECT_NE(last.rowText(3).find(AsTyped("Cr + Mn")), std::string::npos)
        << "the field keeps its text";

    SimMachine back;
    RunScript(back, Join({start, {keys::kPageDown, keys::kPageUp}}));
    EXPECT_GT(RowWith(back, "36 more lines below (PgDn)"), 0);
}

TEST(CalculatorTest, EveryHelpLineFitsItsWindow) {
    // The menu's help: a line for each task on it and each group, and a
    // group's for each of its tasks.
    std::vector<std::vector<std::string>> menus;
    std::vector<std::string> items;
    for (const TaskGroup& group : CalculatorMenu()) {
        std::vector<std::string> lines;
        for (const CalculatorTask& task : group.tasks) lines.push_back(task.about);
        if (group.name.empty())
            items.insert(items.end(), lines.begin(), lines.end());
        else
            items.push_back(group.about);
        menus.push_back(MenuHelp(lines));
    }
    menus.push_back(MenuHelp(items));
    std::vector<const std::vector<std::string>*> texts{&Notes(), &GasConditionsHelp()};
    for (const auto& lines : menus) texts.push_back(&lines);
    for (const CalculatorTask& task : CalculatorTasks()) texts.push_back(&task.screen().help());
    for (const auto* lines : texts) {
        for (const auto& line : *lines) EXPECT_LE(line.size(), kHelpTextWidth) << line;
        // Its frame, the lines and "any key to go on" within rows 2 to 24.
        EXPECT_LE(lines->size() + 3, 23u) << lines->front();
    }
}

TEST(CalculatorTest, LeavingAsksFirst) {
    SimMachine m;
    TypeKeys(m, {keys::kEsc, "n", keys::kEnter, keys::kEsc, "y", keys::kEnter});
    RunCalculator(m);  // returns: the second answer was yes
    SimMachine stays;
    RunScript(stays, {keys::kEsc, "n", keys::kEnter});
    EXPECT_GT(RowWith(stays, "Molecular mass"), 0) << "the menu is back";
}

TEST(CalculatorTest, TheMenuBarStaysWhereItWasWhenLeavingIsNotWanted) {
    SimMachine m;
    RunScript(m, {keys::kDown, keys::kDown, keys::kEsc, "n", keys::kEnter, keys::kEnter});
    EXPECT_GT(RowWith(m, "Amounts: H2=4.0g"), 0) << "the third item, reacting masses, opened";
}

TEST(CalculatorTest, TheNotesSayWhichKeysWorkThere) {
    SimMachine m;
    RunScript(m, {keys::kEnd, keys::kUp, keys::kEnter});
    ASSERT_GT(RowWith(m, "any key to go on"), 0);
    EXPECT_EQ(m.rowText(25).find("Work it out"), std::string::npos) << m.rowText(25);
    EXPECT_NE(m.rowText(25).find("Any key"), std::string::npos) << m.rowText(25);
}

// A field holds what the engine reads; a paste beyond that is refused
// whole, Enter and all, and nothing is worked out.
TEST(CalculatorTest, AFieldHoldsWhatTheEngineReadsAndALongerPasteIsRefusedWhole) {
    // 239 carbons and 4 hydrogens, once cut at 240 characters: 239 x 12.011
    // + 4 x 1.008 = 2874.661 g/mol.
    SimMachine whole;
    TypeKeys(whole, {keys::kEnter});
    whole.typeKeys(Join({Typed(std::string(239, 'C') + "H4"), {keys::kEnter}}), 3);
    EXPECT_THROW(RunCalculator(whole), SimulationStalled);
    EXPECT_GT(RowWith(whole, "Molar mass    2874.661 g/mol"), 0);

    // The composition's formula field holds 4096 characters.
    const std::vector<std::string> toComposition{keys::kDown, keys::kDown, keys::kDown,
                                                 keys::kDown, keys::kDown, keys::kEnter};
    SimMachine full;
    TypeKeys(full, toComposition);
    full.typeKeys(Join({Typed(std::string(4096, 'H')), {keys::kEnter, keys::kEnter, keys::kEnter}}),
                  10);
    EXPECT_THROW(RunCalculator(full), SimulationStalled);
    EXPECT_GT(RowWith(full, "Percentage composition"), 0);
    EXPECT_EQ(RowWith(full, "too long"), 0);

    // One more and the paste is refused: the field keeps what it held
    // before, the message says why, no results, the Enter went with it.
    SimMachine over;
    TypeKeys(over, Join({toComposition, Typed("H2O")}));
    over.typeKeys(Join({Typed(std::string(4097, 'H')), {keys::kEnter, keys::kEnter, keys::kEnter}}),
                  10);
    EXPECT_THROW(RunCalculator(over), SimulationStalled);
    EXPECT_GT(RowWith(over, "too long: this field holds at most 4096 characters"), 0);
    EXPECT_EQ(RowWith(over, "Percentage composition"), 0) << "nothing was worked out";
    EXPECT_EQ(over.rowText(3).substr(2, 5), AsTyped("H2O") + "  ");
    EXPECT_EQ(RejectSounds(over), 1);
}

// Tab and Shift+Tab move between the fields without working anything out;
// Shift+Tab from the first goes round to the last.
TEST(CalculatorTest, TabAndShiftTabMoveBetweenTheFields) {
    SimMachine m;
    RunScript(m, Join({{keys::kDown, keys::kDown, keys::kEnter, keys::kTab},
                       Typed("H2=4.0g O2=16.0g"),
                       {keys::kShiftTab},
                       Typed("2H2 + O2 -> 2H2O"),
                       {keys::kEnter, keys::kEnter}}));
    EXPECT_GT(RowWith(m, "Limiting reactant: " + Shown("O2")), 0);

    SimMachine round;
    RunScript(round, Join({{keys::kDown, keys::kDown, keys::kEnter, keys::kShiftTab}, Typed("x")}));
    EXPECT_EQ(round.rowText(6).substr(2, 2), "x ") << "in the amounts field";
    EXPECT_EQ(RowWith(round, "Not understood"), 0);
}

// A click in another field puts the insertion point under it; a click on
// the results leaves the editing where it was, on the same screen.
TEST(CalculatorTest, AClickInAnotherFieldEditsThereAndOneOnTheResultsStays) {
    SimMachine m(WithMouse(SimMouse::Present));
    const auto keys = Join({{keys::kDown, keys::kDown, keys::kEnter},
                            Typed("2H2 + O2 -> 2H2O"),
                            {keys::kEnter},
                            Typed("H2=4.0g O2=16.0g"),
                            {keys::kEnter}});
    TypeKeys(m, keys);
    double at = static_cast<double>(keys.size()) + 2;
    ClickCell(m, 16, 40, at);       // on the results
    m.typeKey(keys::kEnd, at + 1);  // still in the amounts, kept to edit
    m.typeKey("x", at + 1.5);
    ClickCell(m, 3, 5, at + 2);  // the equation field, before its third character
    m.typeKey("Z", at + 3);
    EXPECT_THROW(RunCalculator(m), SimulationStalled);
    EXPECT_NE(m.rowText(3).find(AsTyped("2HZ2 + O2")), std::string::npos) << m.rowText(3);
    EXPECT_NE(m.rowText(6).find("16.0gx "), std::string::npos) << m.rowText(6);
    EXPECT_GT(RowWith(m, "Amounts: H2=4.0g"), 0) << "the screen stays";
}

// After a result the next character typed starts a new entry, as on a hand
// calculator; End first keeps the entry to go on with it.
TEST(CalculatorTest, AfterAResultTypingStartsANewEntryAndAMoveKeepsIt) {
    // O2 is 2 x 15.999 = 31.998 g/mol; CH4O (methanol) 32.042.
    SimMachine fresh;
    RunScript(fresh,
              Join({{keys::kEnter}, Typed("CH4"), {keys::kEnter}, Typed("O2"), {keys::kEnter}}));
    EXPECT_GT(RowWith(fresh, "Molar mass    31.998 g/mol"), 0);

    SimMachine kept;
    RunScript(kept, Join({{keys::kEnter},
                          Typed("CH4"),
                          {keys::kEnter, keys::kEnd},
                          Typed("O"),
                          {keys::kEnter}}));
    EXPECT_GT(RowWith(kept, "Molar mass    32.042 g/mol"), 0);

    // The entry replaced is in the history: Up brings it back.
    SimMachine history;
    RunScript(history, Join({{keys::kEnter},
                             Typed("CH4"),
                             {keys::kEnter},
                             Typed("O2"),
                             {keys::kEnter, keys::kUp, keys::kUp, keys::kEnter}}));
    EXPECT_GT(RowWith(history, "Molar mass    16.043 g/mol"), 0);  // 12.011 + 4 x 1.008
}

// The insertion point is the terminal's own cursor: a typed key changes
// one cell.  It is hidden again once the field is left.
TEST(CalculatorTest, TheInsertionPointIsTheHardwareCursorWhileAFieldIsEdited) {
    SimMachine m;
    RunScript(m, Join({{keys::kEnter}, Typed("H2O")}));
    EXPECT_TRUE(m.cursor().visible);
    EXPECT_EQ(m.cursor().row, 3);
    EXPECT_EQ(m.cursor().column, 6) << "after the O";
    EXPECT_EQ(m.attrAt(3, 6), 0x0F) << "no cell of its own: white on black as the field";

    SimMachine help;
    RunScript(help, {keys::kEnter, keys::Extended(scan::kF1)});
    EXPECT_FALSE(help.cursor().visible);
}

TEST(ScriptCellsTest, CountsChargesAndArrows) {
    ScriptCodes codes;
    for (int d = 0; d < 10; ++d) {
        codes.subscript[static_cast<size_t>(d)] = static_cast<char>(0x80 + d);
        codes.superscript[static_cast<size_t>(d)] = static_cast<char>(0x90 + d);
    }
    codes.superPlus = static_cast<char>(0xA0), codes.superMinus = static_cast<char>(0xA1);
    struct Case {
        std::string plain, cells, field;
    };
    const Case cases[] = {
        {"H2O", "H\x82O", "H\x82O"},
        {"2H2O", "2H\x82O", "2H\x82O"},
        {"SO4^2-", "SO\x84\x92\xA1", "SO\x84^\x92\xA1"},
        {"Na^+", "Na\xA0", "Na^\xA0"},
        {"Fe2(SO4)3", "Fe\x82(SO\x84)\x83", "Fe\x82(SO\x84)\x83"},
        {"CuSO4.5H2O",
         "CuSO\x84\xFA"
         "5H\x82O",
         "CuSO\x84.5H\x82O"},
        {"1.5O2", "1.5O\x82", "1.5O\x82"},
        {"H2 -> H2", "H\x82 \x1a H\x82", "H\x82 \xC4\x1a H\x82"},
        {"A <=> B", "A \x1d B", "A <=> B"},
        {"[Fe(CN)6]^{4-}", "[Fe(CN)\x86]\x94\xA1", "[Fe(CN)\x86]^{\x94\xA1}"},
    };
    // A sign typed without "^" shows as the engine reads it: Fe2+ is Fe^2+,
    // SO42- SO4^2-, MnO4- MnO4^- (its 4 a count), [Fe(CN)6]4- a charge of
    // 4-; a "+" between species stays one, and a formula that does not read
    // (yet) keeps its digits as counts.
    const std::pair<std::string, std::string> typed[] = {
        {"Fe2+", "Fe\x92\xA0"},
        {"SO42-", "SO\x84\x92\xA1"},
        {"MnO4-", "MnO\x84\xA1"},
        {"NH4+ + OH- -> NH3 + H2O", "NH\x84\xA0 + OH\xA1 \xC4\x1a NH\x83 + H\x82O"},
        {"H2+O2->H2O", "H\x82+O\x82\xC4\x1aH\x82O"},
        {"Fe2+ + Cu -> Fe + Cu2+", "Fe\x92\xA0 + Cu \xC4\x1a Fe + Cu\x92\xA0"},
        {"[Fe(CN)6]4-", "[Fe(CN)\x86]\x94\xA1"},
        {"Xq2+", "Xq\x82+"},
        {"Na+ + Cl-", "Na\xA0 + Cl\xA1"},
        {"2e-", "2e\xA1"},
    };
    for (const auto& [text, field] : typed) EXPECT_EQ(FieldCells(text, codes), field) << text;
    for (const auto& c : cases) {
        EXPECT_EQ(ChemCells(c.plain, codes), c.cells) << c.plain;
        EXPECT_EQ(FieldCells(c.plain, codes), c.field) << c.plain;
    }
    // Amounts: units and what follows a concentration stay plain.
    const Case amounts[] = {
        {"H2=4.0g HCl=50.0cm3@2.00M", "", "H\x82=4.0g HCl=50.0cm3@2.00M"},
        {"CO2=1.2dm3@RTP", "", "CO\x82=1.2dm3@RTP"},
        {"SO4^2-=0.1mol  O2", "", "SO\x84^\x92\xA1=0.1mol  O\x82"},
        // An amount alone, and one typed with blanks, keep their units plain.
        {"25.0cm3@2.00M", "", "25.0cm3@2.00M"},
        {"NaOH = 25.0 cm3 @ 0.100 M  H2 = 2 g", "", "NaOH = 25.0 cm3 @ 0.100 M  H\x82 = 2 g"},
    };
    for (const auto& c : amounts) EXPECT_EQ(AmountCells(c.plain, codes), c.field) << c.plain;
    // The engine's messages name the arrows in Unicode.
    EXPECT_EQ(PcText("(->, \u2192, =, <=>, \u21CC) \u00B7 \u2603"),
              "(->, \x1a, =, <=>, \x1d) \xFA ?");
}

}  // namespace
}  // namespace portalix
