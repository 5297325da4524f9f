// The worksheet's screens of the calculator (empirical formula, solutions
// and dilution, gas volumes, oxidation states, a part's percentage, the atom
// economy) and the working shown below every answer, on the simulated
// machine with values worked by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "calculator/task_table.h"
#include "calculator/titration_report.h"
#include "calculator_support.h"

namespace portalix {
namespace {

using namespace test;

// A task chosen by the first letter of its name, its fields typed one
// after another with Tab and Enter after the last, and texts the screen
// must and must not show.
struct TaskCase {
    std::string letter;
    std::vector<std::string> fields;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
};

void ExpectTask(const TaskCase& c) {
    ExpectFieldsGive({c.letter, keys::kEnter}, c.fields, c.expected, c.absent);
}

const std::string kDivide = "\xf6";  // the PC's division sign

TEST(CalculatorTasksTest, EmpiricalFormulas) {
    const TaskCase cases[] = {
        // C 40.00/12.011 = 3.330, H 6.71/1.008 = 6.657, O 53.29/15.999 = 3.331:
        // 1 : 2.00 : 1.00, CH2O of 12.011 + 2(1.008) + 15.999 = 30.03 g/mol;
        // 180.16 / 30.03 = 6.00, so C6H12O6.
        {"E",
         {"C=40.00% H=6.71% O=53.29%", "180.16"},
         {"Empirical formula   " + Shown("CH2O") + "   (30.03 g/mol)",
          "Molecular formula   " + Shown("C6H12O6") + "   (" + Shown("CH2O") + " x 6)",
          "C            40.00       3.33       1.00", "H             6.71       6.66       2.00"},
         {}},
        // Mg 2.40/24.305 = 0.0987 mol, O 1.60/15.999 = 0.100 mol: MgO.
        {"E",
         {"Mg=2.40g, O=1.60g", ""},
         {"Empirical formula   " + Shown("MgO") + "   (40.30 g/mol)", "mass g",
          "Mg            2.40     0.0987       1.00"},
         {"Molecular formula"}},
        // Fe 69.94/55.845 = 1.252, O 30.06/15.999 = 1.879 = 1.50 x 1.252:
        // x2 makes it whole, Fe2O3.
        {"E",
         {"Fe=69.94% O=30.06%", ""},
         {"Empirical formula   " + Shown("Fe2O3"), "O            30.06       1.88       1.50",
          "x2 to make them whole"},
         {}},
        // Blanks around "=" and before the unit, commas between the parts.
        {"E",
         {"C = 40.00 %, H = 6.71 %, O = 53.29 %", ""},
         {"Empirical formula   " + Shown("CH2O") + "   (30.03 g/mol)"},
         {"Not understood"}},
        // The mark stands under the unknown symbol where it was typed.
        {"E",
         {"C = 40.00 %  Xx = 6.71 %", ""},
         {"unknown element symbol \"Xx\"", "^ column 14"},
         {}},
        // So does it under a fault between parts: the second C, the mass
        // among percentages.
        {"E", {"C = 40.00 %, C = 6.71 %", ""}, {"C is given twice", "^ column 14"}, {}},
        {"E",
         {"C=40.00% H=6.71g", ""},
         {"give every element as a percentage, or every one as a mass", "^ column 12"},
         {}},
        // 0.255 g burnt to 0.561 g CO2 and 0.306 g H2O: C 0.561 x 12.011 /
        // 44.009 = 0.1531 g, H 0.306 x 2.016 / 18.015 = 0.03424 g, O the rest
        // 0.06765 g; 0.01275 : 0.03397 : 0.004228 mol = 3.01 : 8.03 : 1, C3H8O
        // of 3(12.011) + 8(1.008) + 15.999 = 60.10 g/mol.
        {"E",
         {"burnt=0.255g CO2=0.561g H2O=0.306g", ""},
         {"Empirical formula by combustion",
          "Empirical formula   " + Shown("C3H8O") + "   (60.10 g/mol)",
          "C            0.153     0.0127       3.01", "H           0.0342     0.0340       8.03",
          "O           0.0676    0.00423       1.00", "m(O) = 0.255 g - 0.15311 g - 0.034243 g"},
         {"Not understood"}},
        // In any order, with blanks, and a molar mass of 60.1: C3H8O itself.
        {"E",
         {"CO2 = 0.561 g, H2O = 0.306 g, Burnt = 0.255 g", "60.1"},
         {"Molecular formula   " + Shown("C3H8O") + "   (" + Shown("C3H8O") + " x 1)"},
         {"Not understood"}},
        // Each fault at its part; a product missing has no one place.
        {"E",
         {"burnt=0.255g CO2=0.561g C=4g", ""},
         {"a combustion analysis is burnt=MASS CO2=MASS H2O=MASS", "^ column 25"},
         {}},
        {"E",
         {"burnt=0.255g CO2=0.561g CO2=0.306g", ""},
         {"CO2= is given twice", "^ column 25"},
         {}},
        {"E",
         {"burnt=0.255g CO2=0.561g", ""},
         {"a combustion analysis needs all three"},
         {"^ column"}},
        // C 1 : H 1.447 fits no multiplier up to x8.
        {"E",
         {"C=10.00g H=1.214g", ""},
         {"fit no simple whole-number ratio"},
         {"Empirical formula   "}},
    };
    for (const auto& c : cases) ExpectTask(c);
}

TEST(CalculatorTasksTest, SolutionsAndDilution) {
    const TaskCase cases[] = {
        // NaCl 22.990 + 35.45 = 58.44 g/mol; 5.85 g is 0.100 mol, in 0.250 dm3
        // 0.400 mol/dm3 and 5.85 / 0.250 = 23.4 g/dm3.
        {"S",
         {"NaCl=5.85g", "250cm3"},
         {"Concentration  0.400 mol/dm3 = 23.4 g/dm3", "Solute         0.100 mol = 5.85 g",
          "Volume         0.250 dm3 (250 cm3)",
          "c = n / V = 0.1001 mol " + kDivide + " 0.250 dm3 (250 cm3)"},
         {}},
        // 25.0 cm3 of 2.00 M holds 0.0500 mol; at 0.100 M that is 0.500 dm3,
        // 475 cm3 of it water.
        {"S",
         {"25.0cm3@2.00M", "0.100M"},
         {"Make up to     0.500 dm3 (500 cm3) in all", "Water to add   0.475 dm3 (475 cm3)",
          "(0.0500 mol of solute)"},
         {}},
        // Blanks inside the amounts, as people type them.
        {"S", {"NaCl = 5.85 g", "250 cm3"}, {"Concentration  0.400 mol/dm3 = 23.4 g/dm3"}, {}},
        {"S", {"25.0 cm3 @ 2.00 M", "0.100 M"}, {"Water to add   0.475 dm3 (475 cm3)"}, {}},
        // The stock's own concentration is no dilution; just above it, refused.
        {"S",
         {"25cm3@0.1M", "0.100M"},
         {"Water to add   none", "Note: the stock already has the concentration wanted"},
         {}},
        {"S", {"25cm3@0.1M", "0.1001M"}, {"dilution lowers the concentration"}, {}},
        // A dilution cannot raise the concentration.
        {"S", {"25.0cm3@0.100M", "2.00M"}, {"dilution lowers the concentration"}, {}},
        // The worksheet's forms: Na2CO3 105.99 g/mol x 0.0250 mol = 2.65 g to
        // weigh; 0.0250 mol of a 2.00 M stock is 12.5 cm3; 0.0500 mol made up
        // to 0.250 dm3 is 0.200 M; 0.9 % w/v is 0.9 g in 100 cm3.
        {"S", {"Na2CO3", "250cm3@0.100M"}, {"2.65 g"}, {}},
        {"S", {"?@2.00M", "250cm3@0.100M"}, {"12.5 cm3"}, {}},
        {"S", {"25.0cm3@2.00M", "250cm3"}, {"0.200 mol/dm3"}, {}},
        {"S", {"NaCl", "100cm3@0.9%w/v"}, {"0.900 g"}, {}},
    };
    for (const auto& c : cases) ExpectTask(c);
}

// A salt's ions, worked by hand from its formula unit, on the rows right
// below the volume, as the display shows them (glyphs drawn or plain): CaCl2
// is 1 Ca2+ and 2 Cl-, Fe2(SO4)3 2 Fe3+ and 3 SO4^2-, (NH4)2SO4 2 NH4+ and
// 1 SO4^2- (6.61 g / 132.13 g/mol = 0.0500 mol in 0.500 dm3 is 0.100 M).
TEST(CalculatorTasksTest, ASaltsSolutionGivesEachIonsConcentration) {
    const struct {
        std::vector<std::string> fields;
        bool glyphs;
        std::string cation, anion;
    } cases[] = {
        {{"CaCl2", "250cm3@0.100M"},
         true,
         "Ions           Ca²⁺  0.100 mol/dm3",
         "               Cl⁻   0.200 mol/dm3"},
        {{"CaCl2", "250cm3@0.100M"},
         false,
         "Ions           Ca^2+  0.100 mol/dm3",
         "               Cl^-   0.200 mol/dm3"},
        {{"Fe2(SO4)3", "250cm3@0.0500M"},
         true,
         "Ions           Fe³⁺   0.100 mol/dm3",
         "               SO₄²⁻  0.150 mol/dm3"},
        {{"(NH4)2SO4=6.61g", "500cm3"},
         true,
         "Ions           NH₄⁺   0.200 mol/dm3",
         "               SO₄²⁻  0.100 mol/dm3"},
    };
    for (const auto& c : cases) {
        SimMachine m;
        m.showsGlyphs = c.glyphs;
        RunScript(m, Join({{"S", keys::kEnter}, FieldKeys(c.fields)}));
        const int volume = RowWith(m, "Volume         ");
        ASSERT_GT(volume, 0) << ScreenText(m);
        EXPECT_NE(m.rowShown(volume + 1).find(c.cation), std::string::npos)
            << c.fields[0] << "\n"
            << m.rowShown(volume + 1);
        EXPECT_NE(m.rowShown(volume + 2).find(c.anion), std::string::npos)
            << c.fields[0] << "\n"
            << m.rowShown(volume + 2);
        EXPECT_GT(RowWith(m, "taken as fully dissociated"), 0) << ScreenText(m);
    }
    // What does not split into known ions shows no ions and no error: a
    // molecular solute, an oxide, a hydrate; nor has a dilution a solute.
    // (9.01 g / 180.16 g/mol in 0.500 dm3 is 0.100 M; 0.0250 mol of Al2O3
    // 101.96 g/mol is 2.55 g, of CuSO4.5H2O 249.68 g/mol 6.24 g.)
    const TaskCase none[] = {
        {"S",
         {"glucose=9.01g", "500cm3"},
         {"Concentration  0.100 mol/dm3"},
         {"Ions ", "dissociated"}},
        {"S", {"Al2O3", "250cm3@0.100M"}, {"2.55 g"}, {"Ions ", "dissociated"}},
        {"S", {"CuSO4.5H2O", "250cm3@0.100M"}, {"6.24 g"}, {"Ions ", "dissociated"}},
        {"S", {"25.0cm3@2.00M", "250cm3"}, {"0.200 mol/dm3"}, {"Ions ", "dissociated"}},
    };
    for (const auto& c : none) ExpectTask(c);
}

// The analysis worksheet's titrations, worked by hand (CaCO3 100.086):
// 0.002135 mol H2SO4 takes 0.004270 mol NaOH, 0.171 M in 25.0 cm3; the
// back titration leaves 0.0188 mol HCl for 0.00940 mol CaCO3, 0.941 g.
TEST(CalculatorTasksTest, Titrations) {
    const TaskCase cases[] = {
        {"T",
         {"H2SO4 + 2NaOH -> Na2SO4 + 2H2O", "H2SO4=21.35cm3@0.100M NaOH=25.0cm3@?", "", ""},
         {"Concentration of NaOH  0.171 mol/dm3", "Analyte  NaOH  0.00427 mol",
          "n(H2SO4) = c x V = 0.100 mol/dm3 x 0.02135 dm3 (21.35 cm3) = 0.002135 mol"},
         {}},
        {"T",
         {"HCl + NaOH -> NaCl + H2O", "HCl=?@0.100M NaOH=25.0cm3@0.120M", "", ""},
         {"Volume of HCl at the end point  0.0300 dm3 (30.0 cm3)"},
         {}},
        {"T",
         {"CaCO3 + 2HCl -> CaCl2 + H2O + CO2", "HCl=50.0cm3@0.500M NaOH=31.0cm3@0.200M",
          "CaCO3=1.00g", "HCl + NaOH -> NaCl + H2O"},
         {"0.941 g of the 1.00 g sample: 94.1 % pure", "HCl in excess  0.00620 mol (titrated)",
          "HCl reacted    0.0188 mol"},
         {}},
        // The titrant's volume to find: the curve too, pH 1.00, 1.48 (0.00125
        // mol H+ in 0.0375 dm3), 7.00 and 12.52 (0.00250 mol OH- in 0.0750
        // dm3); the end point marked E at 25.0 cm3 (the plot's middle column,
        // 20 of 41) on pH 7's row, the rise beside it.
        {"T",
         {"HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M NaOH=@0.100M", "", ""},
         {"Volume of NaOH at the end point  0.0250 dm3 (25.0 cm3)",
          "pH curve: start 1.00, half the end point 1.48, end point 7.00, twice 12.52", "14 +"},
         {}},
        {"T",
         {"HCl + NaOH -> NaCl + H2O", "HCl=?@0.1M NaOH=25.0cm3@?", "", ""},
         {"two unknowns"},
         {"Analyte  "}},
    };
    for (const auto& c : cases) ExpectTask(c);
}

// The curve's rows below the window's first lines, from the report itself.
TEST(CalculatorTasksTest, TheTitrationCurvesEndPointIsMarkedOnItsRow) {
    const Report r = TitrationReport("HCl + NaOH -> NaCl + H2O", "HCl=25.0cm3@0.100M NaOH=@0.100M",
                                     "", "", ScriptCodes{});
    ASSERT_FALSE(r.error);
    std::vector<std::string> texts;
    for (const ReportLine& line : r.lines) texts.push_back(line.text);
    const auto at = std::find_if(texts.begin(), texts.end(),
                                 [](const std::string& t) { return t.starts_with("14 +"); });
    ASSERT_NE(at, texts.end());
    // pH 7's row is the 8th from pH 14's: E in the middle column, the rise
    // (pH 11.39 at 26.25 cm3) beside it; pH 1's row starts the curve.
    ASSERT_GT(texts.end() - at, 14);
    EXPECT_EQ(at[7], "   |" + std::string(20, ' ') + "E*");
    EXPECT_EQ(at[13].substr(0, 5), "   |*");
    EXPECT_EQ(at[14].substr(0, 4), " 0 +");
    // A titration that finds a concentration draws none.
    const Report c = TitrationReport("HCl + NaOH -> NaCl + H2O",
                                     "HCl=25.0cm3@0.100M NaOH=25.0cm3@?", "", "", ScriptCodes{});
    for (const ReportLine& line : c.lines) EXPECT_FALSE(line.text.starts_with("14 +"));
}

TEST(CalculatorTasksTest, WaterOfCrystallisation) {
    const TaskCase cases[] = {
        // 1.60 / 159.602 mol CuSO4 to 0.90 / 18.015 mol water: x = 4.98.
        {"E",
         {"CuSO4=1.60g H2O=0.90g", ""},
         {"Water of crystallisation   x = 4.98, nearest 5 (0.33 % off)", "Part "},
         {}},
        // The same from a heating: 2.50 g to 1.60 g, 0.90 g of water.
        {"E",
         {"CuSO4 hydrated=2.50g anhydrous=1.60g", ""},
         {"Water of crystallisation   x = 4.98, nearest 5", "m(H2O) = 2.50 g - 1.60 g = 0.90 g"},
         {}},
    };
    for (const auto& c : cases) ExpectTask(c);
}

TEST(CalculatorTasksTest, GasVolumes) {
    const TaskCase cases[] = {
        // 1.00 mol at 298 K and 100 kPa: 8.314 x 298 / 100000 = 24.8 dm3.
        {"G", {"1.00mol", "298K,100kPa"}, {"Volume    24.8 dm3 at 298 K and 100 kPa"}, {}},
        // 2.40 dm3 at RTP is 0.100 mol of CO2 (44.009 g/mol): 4.40 g.
        {"G",
         {"CO2=2.40dm3", ""},
         {"Volume    2.40 dm3 at RTP (24.0 dm3/mol)", "Amount    0.100 mol", "Mass      4.40 g",
          "n = V / Vm = 2.40 dm3 " + kDivide + " 24.0 dm3/mol = 0.1000 mol"},
         {}},
        // 4.40 g of CO2 at STP: 0.09998 mol x 22.4 = 2.24 dm3.
        {"G",
         {"CO2=4.40g", "STP"},
         {"Volume    2.24 dm3 at STP (273.15 K, 1 atm: 22.4 dm3/mol)"},
         {}},
        // Below 1 dm3 in cm3 too: 0.500 g O2 / 31.998 = 0.01563 mol, x 24.0 =
        // 0.375 dm3.
        {"G", {"O2=0.500g", "RTP"}, {"Volume    0.375 dm3 (375 cm3) at RTP"}, {}},
        {"G", {"CO2 = 2.40 dm3", "25 C, 100 kPa"}, {"Amount    0.0968 mol"}, {}},
        // A solid has no gas volume.
        {"G", {"NaCl(s)=5.85g", ""}, {"it has no gas volume"}, {"Volume    "}},
        // The other STP, named: 1.00 mol at 273.15 K and 100 kPa is 22.7 dm3.
        {"G",
         {"1.00mol", "STP100kPa"},
         {"Volume    22.7 dm3 at STP (273.15 K, 100 kPa: 22.7 dm3/mol)"},
         {}},
        // 0.641 g filling 0.250 dm3 at 20 C and 98 kPa: n = 98000 x 0.000250 /
        // (8.314 x 293.15) = 0.01005 mol, M = 0.641 / 0.01005 = 63.8 g/mol.
        {"G",
         {"0.641g", "20C,98kPa", "0.250dm3"},
         {"Molar mass  63.8 g/mol", "p = 98 kPa x 1000 = 98000 Pa"},
         {}},
    };
    for (const auto& c : cases) ExpectTask(c);
}

TEST(CalculatorTasksTest, OxidationStates) {
    const TaskCase cases[] = {
        // K +1 (group 1), O -2, so Mn +7 from the sum 0.
        {"O",
         {"KMnO4"},
         {"  K   +1", "  Mn  +7", "  O   -2", "check: (+1) + (+7) + 4 x (-2) = 0"},
         {}},
        // Fe3O4: 4 x -2 shared by three Fe, +8/3 each, an average.
        {"O", {"Fe3O4"}, {"  Fe  +8/3", "is the average"}, {}},
        // Each place its own row: N -3 in ammonium, +5 in nitrate; C -3 and +3.
        {"O", {"NH4NO3"}, {"  N   -3     ammonium NH4^+", "  N   +5     nitrate NO3^-"}, {}},
        {"O", {"CH3COOH"}, {"  C   -3     ethanoate CH3COO^- (CH3)"}, {}},
        // Zn displaces Cu: Zn 0 to +2, Cu +2 to 0.
        {"O",
         {"Zn + CuSO4 -> ZnSO4 + Cu"},
         {"  Zn  0 in Zn to +2 in " + Shown("ZnSO4"),
          "  Cu  +2 in " + Shown("CuSO4") + " to 0 in Cu"},
         {"not a redox reaction"}},
        // Fe +3 to 0 is reduced, C +2 to +4 oxidised.
        {"O",
         {"Fe2O3 + 3CO -> 2Fe + 3CO2"},
         {"Oxidised:", "  C   +2 in CO to +4 in " + Shown("CO2"),
          "Reduced:", "  Fe  +3 in " + Shown("Fe2O3") + " to 0 in Fe"},
         {}},
    };
    for (const auto& c : cases) ExpectTask(c);
}

TEST(CalculatorTasksTest, PercentageCompositionNamesTheElementsAndGivesAPart) {
    const TaskCase cases[] = {
        // CuSO4.5H2O: 63.546 + 32.06 + 4(15.999) + 5(18.015) = 249.68 g/mol,
        // of which 5 x 18.015 = 90.075 is water: 36.08 %.
        {"P",
         {"CuSO4.5H2O", "", "H2O"},
         {"5 " + Shown("H2O") + ": 36.08 % of the mass", "Cu copper", "S sulfur", "H hydrogen"},
         {}},
        // Co is cobalt, not carbon monoxide: CoCl2 58.933 of 129.833 = 45.39 %.
        {"P", {"CoCl2", "", ""}, {"Co cobalt", "Cl chlorine", "45.39"}, {"% of the mass"}},
        // A part the formula does not hold.
        {"P", {"NaCl", "", "SO4"}, {"Not understood"}, {}},
    };
    for (const auto& c : cases) ExpectTask(c);
}

TEST(CalculatorTasksTest, AtomEconomyNeedsNoAmount) {
    // CaCO3 -> CaO + CO2: 56.077 / 100.086 = 56.0 %, from the equation alone.
    ExpectTask({"Y",
                {"CaCO3 -> CaO + CO2", "", "CaO"},
                {"Atom economy for CaO: 56.0 %", "atom economy = 1 x 56.08 " + kDivide},
                {"Not understood", "Theoretical yield"}});
}

// The reacting table gives what was given, what reacts (or forms) and what
// is left in columns of their own: read each cell under its heading.
TEST(CalculatorTasksTest, ReactingTableHasGivenReactsAndLeftColumns) {
    SimMachine m;
    RunScript(m, Join({{"R", keys::kEnter},
                       Typed("2H2 + O2 -> 2H2O"),
                       {keys::kEnter},
                       Typed("H2=4.0g O2=16.0g"),
                       {keys::kEnter}}));
    const int heading = RowWith(m, "given g");
    ASSERT_GT(heading, 0) << ScreenText(m);
    const std::string head = m.rowText(heading);
    // The cell of `row` that ends where the heading `name` ends.
    auto cell = [&](int row, const std::string& name) {
        const size_t end = head.find(name) + name.size();
        const std::string text = m.rowText(row).substr(0, end);
        const size_t start = text.find_last_of(' ') + 1;
        return text.substr(start);
    };
    // O2: 16.0 g is 0.500 mol and limits; it needs 1.00 mol H2, 2.016 g of
    // the 4.0 g given, leaving 1.98 g (0.984 mol, which the cell must not
    // show); 1.00 mol of water, 18.0 g, forms.
    const int hydrogen = RowWith(m, " " + Shown("H2") + "  ");
    const int oxygen = RowWith(m, " " + Shown("O2") + "  ");
    const int water = RowWith(m, " " + Shown("H2O") + "  ");
    ASSERT_GT(hydrogen * oxygen * water, 0) << ScreenText(m);
    EXPECT_EQ(cell(hydrogen, "given g"), "4.00");
    EXPECT_EQ(cell(hydrogen, "reacts g"), "2.02");
    EXPECT_EQ(cell(hydrogen, "left g"), "1.98");
    EXPECT_EQ(cell(oxygen, "given g"), "16.0");
    EXPECT_EQ(cell(oxygen, "reacts g"), "16.0");
    EXPECT_EQ(cell(water, "reacts g"), "18.0");
    EXPECT_EQ(cell(water, "given g"), "") << "nothing was given of the water";
}

// The working follows the answer; PgDn brings what does not fit into view.
TEST(CalculatorTasksTest, TheWorkingIsBelowTheAnswerAndPgDnReachesIt) {
    const auto start = Join({{"R", keys::kEnter},
                             Typed("2H2 + O2 -> 2H2O"),
                             {keys::kEnter},
                             Typed("H2=4.0g O2=16.0g"),
                             {keys::kEnter}});
    // The molar mass summed, n = m / M, and the mass back.
    const std::vector<std::string> steps{
        "  M(O2) = 2 x 15.999 = 32.00 g/mol",
        "  n = m / M = 16.0 g " + kDivide + " 32.00 g/mol = 0.5000 mol",
        "  m(H2O) = ",
    };
    SimMachine first;
    RunScript(first, start);
    EXPECT_GT(RowWith(first, "Working"), 0) << ScreenText(first);
    EXPECT_GT(RowWith(first, "more lines below (PgDn)"), 0) << ScreenText(first);
    EXPECT_EQ(RowWith(first, steps.back()), 0) << "the end of the working is out of view";

    SimMachine paged;
    RunScript(paged, Join({start, {keys::kPageDown, keys::kPageDown}}));
    for (const auto& step : steps) EXPECT_GT(RowWith(paged, step), 0) << step << ScreenText(paged);

    // A balance: an equation for each element and the charge, solved, and
    // checked (4 Fe and 6 O on each side; Cu + 2Ag+ carries 2+ either way).
    ExpectTask({"B",
                {"Fe + O2 -> Fe2O3"},
                {"  Fe: a = 2c", "  O: 2b = 3c", "smallest whole numbers: a = 4, b = 3, c = 2",
                 "check: Fe 4 = 4, O 6 = 6"},
                {}});
    ExpectTask({"B",
                {"Cu + 2Ag^+ -> Cu^2+ + 2Ag"},
                {"  charge: b = 2c", "check: Cu 1 = 1, Ag 2 = 2, charge 2 = 2"},
                {}});
    // The molar mass and the empirical formula show theirs too.
    ExpectTask({"M", {"H2O"}, {"Working", "M(H2O) = 2 x 1.008 + 15.999 = 18.015 g/mol"}, {}});
    ExpectTask({"E",
                {"Mg=2.40g O=1.60g", ""},
                {"n(Mg) = 2.40 g " + kDivide + " 24.305 g/mol = 0.098745 mol"},
                {}});
}

// What the engine read by a rule is said above the answer.
TEST(CalculatorTasksTest, ReadingsAreSaid) {
    const TaskCase cases[] = {
        // 6(12.011) + 12(1.008) + 6(15.999) = 180.156.
        {"M", {"glucose"}, {"Note: glucose read as C6H12O6", "Molar mass    180.156 g/mol"}, {}},
        // MnO4-: four O at -2 and the charge -1 leave Mn +7.
        {"O", {"MnO4-"}, {"Note: MnO4- read as MnO4^-", "  Mn  +7"}, {}},
        {"S",
         {"sodium chloride=5.85g", "250cm3"},
         {"Note: sodium chloride read as NaCl", "Concentration  0.400 mol/dm3"},
         {}},
        {"M", {"H2O"}, {"Molar mass    18.015 g/mol"}, {"Note:"}},
        // The engine's readers of ions, names, numbers and equations, as balornix has them.
        {"M", {"I3-"}, {"Note: I3- read as I3^-", "Molar mass    380.70 g/mol"}, {}},
        {"M", {"hydrated copper(II) sulfate"}, {"read as CuSO4.5H2O"}, {}},
        {"M", {"brine"}, {"unknown substance name \"brine\""}, {"BrINe", "capital"}},
        {"B",
         {"Fe^3+ + Fe -> Fe^2+ + Fe^3+"},
         {"Fe^3+ is on both sides: it cancels", "Balanced:"},
         {}},
        {"R", {"2H2 + O2 -> 2H2O", "H2=0,250g"}, {"write 0.250: a comma separates amounts"}, {}},
    };
    for (const auto& c : cases) ExpectTask(c);
}

// The charge as chemists write it, as balornix does: 2-, 3+.
TEST(CalculatorTasksTest, ChargesAreWrittenNumberThenSign) {
    ExpectTask({"M", {"SO4^2-"}, {"Charge        2-"}, {"Charge        -2"}});
    ExpectTask({"M", {"Fe^3+"}, {"Charge        3+"}, {"Charge        3\n"}});
}

// Each item a first letter of its own among the items beside it: on the
// menu (its tasks, its groups, Notes and Leave) and within each group.
TEST(CalculatorTasksTest, EveryItemHasALetterOfItsOwnBesideTheOthers) {
    const auto expectOwnLetters = [](const std::vector<std::string>& names) {
        std::string letters;
        for (const std::string& name : names) {
            EXPECT_EQ(letters.find(name[0]), std::string::npos) << name;
            letters += name[0];
        }
    };
    std::vector<std::string> menu{"Notes", "Leave"};
    for (const TaskGroup& group : CalculatorMenu()) {
        std::vector<std::string> names;
        for (const CalculatorTask& task : group.tasks) names.push_back(task.name);
        if (group.name.empty()) {
            menu.insert(menu.end(), names.begin(), names.end());
        } else {
            menu.push_back(group.name);
            expectOwnLetters(names);
        }
    }
    expectOwnLetters(menu);
}

// A named group is one item of the menu that opens a list of its tasks: a
// task two choices away, found by its first letter within the group; Esc
// on that list goes back to the menu.
TEST(CalculatorTasksTest, AGroupOfTasksOpensFromTheMenu) {
    const std::vector<TaskGroup> menu{
        {"", "", {{"Molecular mass", "Molecular mass: ...", MassScreen}}},
        {"Worksheet two",
         "Worksheet two: gases and solutions.",
         {{"Gas volumes", "Gas volumes: ...", GasScreen},
          {"Solutions and dilution", "Solutions and dilution: ...", SolutionScreen}}},
    };
    const auto run = [&](SimMachine& m, const std::vector<std::string>& keys) {
        TypeKeys(m, keys);
        EXPECT_THROW(RunCalculator(m, menu), SimulationStalled);
    };
    SimMachine list;
    run(list, {"W", keys::kEnter});
    EXPECT_GT(RowWith(list, "Gas volumes"), 0) << ScreenText(list);
    EXPECT_GT(RowWith(list, "Solutions and dilution"), 0) << ScreenText(list);

    // 250 cm3 of solution with 5.85 g NaCl (58.44 g/mol): 0.400 mol/dm3.
    SimMachine task;
    run(task, Join({{"W", keys::kEnter, "S", keys::kEnter}, FieldKeys({"NaCl=5.85g", "250cm3"})}));
    EXPECT_GT(RowWith(task, "Concentration  0.400 mol/dm3"), 0) << ScreenText(task);

    SimMachine help;
    run(help, {"W", keys::kEnter, keys::Extended(scan::kF1)});
    EXPECT_GT(RowWith(help, "Gas volumes: ..."), 0) << ScreenText(help);
    SimMachine top;
    run(top, {keys::Extended(scan::kF1)});
    EXPECT_GT(RowWith(top, "Worksheet two: gases and solutions."), 0) << ScreenText(top);

    // Esc on the group's list is the menu again, its bar on the group.
    SimMachine back;
    run(back, {"W", keys::kEnter, keys::kEsc, keys::kEnter, "G", keys::kEnter});
    EXPECT_GT(RowWith(back, "Amount of gas"), 0) << ScreenText(back);
}

// A task of a group: the group's letter opens its list ("C" Cells and
// electrolysis, "H" Heat, equilibrium and pH), then the task's letter.
void ExpectGroupTask(const std::string& group, const std::string& letter,
                     const std::vector<std::string>& fields,
                     const std::vector<std::string>& expected,
                     const std::vector<std::string>& absent = {}) {
    ExpectFieldsGive({group, keys::kEnter, letter, keys::kEnter}, fields, expected, absent);
}

TEST(CalculatorTasksTest, CellsFromElectrodePotentials) {
    // Cu2+/Cu +0.34 V and Zn2+/Zn -0.76 V: E = 0.34 - (-0.76) = +1.10 V;
    // dG = -2 x 96485 x 1.10 = -212 kJ/mol.
    ExpectGroupTask("C", "C", {"Zn", "Cu", ""},
                    {"E = +1.10 V", "Positive electrode (cathode): Cu2+/Cu  E0 = +0.34 V",
                     "Negative electrode (anode):   Zn2+/Zn  E0 = -0.76 V",
                     "dG = -nFE = -212 kJ/mol", "(2 electrons)"});
    // Mg2+/Mg -2.37 V, Ag+/Ag +0.80 V: +3.17 V, 2Ag+ + Mg, -612 kJ/mol.
    ExpectGroupTask("C", "C", {"Ag+/Ag", "Mg2+/Mg", ""},
                    {"E = +3.17 V", "cathode): Ag+/Ag", "dG = -nFE = -612 kJ/mol"});
    // The user's own value wins: 0.34 - (-0.80) = 1.14 V.
    ExpectGroupTask("C", "C", {"Zn", "Cu", "Zn2+/Zn=-0.80"},
                    {"E = +1.14 V", "Zn2+/Zn  E0 = -0.80 V"});
    ExpectGroupTask("C", "C", {"Zn", "Zn2+/Zn", ""}, {"both half-cells are Zn2+/Zn"}, {"E = "});
    ExpectGroupTask("C", "C", {"Zn", "Co3+/Co2+", ""}, {"the table has no E"}, {"E = "});
}

TEST(CalculatorTasksTest, ElectrolysisBothWaysRound) {
    // 2.00 A x 1800 s = 3600 C; / 96485 = 0.0373 mol e-; / 2 x 63.546 = 1.19 g.
    ExpectGroupTask("C", "E", {"Cu2+", "2.00A", "30min", ""},
                    {"Cu   0.0187 mol, 1.19 g", "Charge     3600 C", "Electrons  0.0373 mol"},
                    {"Time       "});
    // 1.19 g / 63.546 x 2 x 96485 = 3614 C; / 2.00 A = 1807 s = 30.1 min.
    ExpectGroupTask("C", "E", {"Cu2+", "2.00A", "", "1.19g"}, {"Time       30.1 min"});
    // The same in 30 min: 3614 / 1800 = 2.01 A.
    ExpectGroupTask("C", "E", {"Cu2+", "", "30min", "1.19g"}, {"Current    2.01 A"});
    ExpectGroupTask("C", "E", {"Cu2+", "-2.00A", "30min", ""}, {"a current must be more than 0"},
                    {"Charge"});
    ExpectGroupTask("C", "E", {"Cu2+", "2.00A", "", ""}, {"give two of the current"}, {"Charge"});
}

TEST(CalculatorTasksTest, HeatEquilibriumAndPh) {
    // 50.0 g x 4.18 x 6.5 = 1358.5 J; / 0.0250 mol = 54.3 kJ/mol, a rise: exothermic.
    ExpectGroupTask("H", "H", {"50.0g", "+6.5K", "", ""}, {"q = 1.36 kJ"}, {"dH = "});
    ExpectGroupTask("H", "H", {"50.0g", "+6.5K", "", "NaOH=1.00g"},
                    {"dH = -54.3 kJ/mol (exothermic)"});
    // -393.51 + 2(-285.83) - (-74.81) = -890.36; H2O needs its state.
    ExpectGroupTask("H", "E", {"CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)", ""},
                    {"dH = -890.36 kJ/mol (exothermic)"});
    ExpectGroupTask("H", "E", {"H2 + O2 -> H2O", ""}, {"H2O needs its state"}, {"dH = "});
    // 0.20^2 / (0.50 x 1.5^3) = 0.0237 mol^-2 dm^6.
    ExpectGroupTask("H", "K", {"N2 + 3H2 <=> 2NH3", "N2=0.50M H2=1.5M NH3=0.20M", "", ""},
                    {"Kc = 0.0237 mol^-2 dm^6"});
    ExpectGroupTask("H", "K", {"H2 + I2 <=> 2HI", "H2=1.00mol I2=1.00mol", "HI=1.56mol", "1.00dm3"},
                    {"Kc = 50.3 (no units)", "H2: start 1.00, change -0.780"});
    ExpectGroupTask("H", "P", {"HCl=0.0100M", ""}, {"pH = 2.00 (strong acid)"});
    ExpectGroupTask("H", "P", {"CH3COOH=0.100M", "1.8e-5"}, {"pH = 2.88 (weak acid)"});
    ExpectGroupTask("H", "P", {"CH3COOH=0.100M CH3COONa=0.100M", "pKa=4.74"},
                    {"pH = 4.74 (buffer)"});
    ExpectGroupTask("H", "P", {"HCl=-0.1M", ""}, {"cannot be negative"}, {"pH = "});
}

// The energy level diagram below the answer, read off the cells: the level
// of more enthalpy on top, the arrow between them pointing from the
// reactants to the products, dH beside it.
TEST(CalculatorTasksTest, TheEnthalpyScreenDrawsTheEnergyLevels) {
    struct Case {
        std::string equation, reactants, products, dh;
        bool down;
    };
    const Case cases[] = {
        // -393.51 + 2(-285.83) - (-74.81) = -890.36: the products below.
        {"CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)", "CH4(g) + 2O2(g)", "CO2(g) + 2H2O(l)",
         "dH = -890.36 kJ/mol (exothermic)", true},
        // 2 x dfH NO(g) 90.25 - 0 - 0 = +180.50: the products above.
        {"N2(g) + O2(g) -> 2NO(g)", "N2(g) + O2(g)", "2NO(g)", "dH = 180.50 kJ/mol (endothermic)",
         false},
    };
    const std::string level(8, '\xc4');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        SimMachine m;
        RunScript(m, Join({{"H", keys::kEnter, "E", keys::kEnter}, FieldKeys({c.equation, ""})}));
        const int heading = RowWith(m, c.dh);
        const int reactants = RowWith(m, level + "  " + Shown(c.reactants));
        const int products = RowWith(m, level + "  " + Shown(c.products));
        ASSERT_GT(heading, 0) << ScreenText(m);
        ASSERT_GT(reactants, heading) << ScreenText(m);
        ASSERT_GT(products, heading) << ScreenText(m);
        const int top = std::min(reactants, products), bottom = std::max(reactants, products);
        EXPECT_EQ(top, c.down ? reactants : products);
        ASSERT_EQ(bottom - top, 4) << ScreenText(m);
        // The arrow in one column under the levels' start, its head at the
        // end it points to, dH on its middle row.
        const int level1 = static_cast<int>(m.rowText(top).find(level)) + 1;
        const int shaft = level1 + 3;
        EXPECT_EQ(m.charAt(top + 1, shaft), c.down ? 0xB3 : 0x1E);
        EXPECT_EQ(m.charAt(top + 2, shaft), 0xB3);
        EXPECT_EQ(m.charAt(bottom - 1, shaft), c.down ? 0x1F : 0xB3);
        EXPECT_EQ(m.rowText(top + 2).find(c.dh), static_cast<size_t>(shaft - 1 + 6));
        EXPECT_EQ(m.rowText(bottom).find(level) + 1, static_cast<size_t>(level1));
    }
}

// The Ka field takes a Ka or "pKa=" and a pKa: a fault is marked where it
// stands in the field as typed, after the prefix and any leading blanks; a
// prefix with nothing after it is no pKa (it was once the table's Ka).
TEST(CalculatorTasksTest, TheKaFieldsFaultsAreMarkedWhereTheyStand) {
    const std::string acid = "CH3COOH=0.100M";
    ExpectGroupTask("H", "P", {acid, "pKa=4.7x"}, {"pKa is a number (4.74)", "^ column 8"},
                    {"pH = "});
    ExpectGroupTask("H", "P", {acid, "  1.8e-5x"}, {"^ column 9"}, {"pH = "});
    ExpectGroupTask("H", "P", {acid, " pKa= 4.7x"}, {"^ column 10"}, {"pH = "});
    ExpectGroupTask("H", "P", {acid, "pKa="}, {"give the pKa after"}, {"pH = "});
    ExpectGroupTask("H", "P", {acid, " pKa=4.74"}, {"pH = 2.87 (weak acid)"});
}

}  // namespace
}  // namespace portalix
