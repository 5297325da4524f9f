// The calculator's keys on every screen, on the simulated machine: Enter
// works it out once what is needed is filled and otherwise moves on saying
// what is missing, one Esc after an answer goes back to the menu, the next
// entry never runs on from the old one, and leaving wants a Yes.
#include <gtest/gtest.h>

#include "calculator/field.h"
#include "calculator/task_table.h"
#include "calculator_support.h"

namespace portalix {
namespace {

using namespace test;

// The keys of a screen chosen by its first letter, each text typed then
// its key (Enter, Tab) after it.
std::vector<std::string> On(const std::string& letter,
                            const std::vector<std::pair<std::string, std::string>>& typed) {
    std::vector<std::string> keys{letter, keys::kEnter};
    for (const auto& [text, key] : typed) {
        const auto t = Typed(text);
        keys.insert(keys.end(), t.begin(), t.end());
        keys.push_back(key);
    }
    return keys;
}

struct KeysCase {
    std::vector<std::string> keys;
    std::string shown;   // on some row
    std::string absent;  // on no row ("" for none)
};

template <size_t N>
void Expect(const KeysCase (&cases)[N]) {
    for (const KeysCase& c : cases) {
        SimMachine m;
        RunScript(m, c.keys);
        EXPECT_GT(RowWith(m, c.shown), 0) << c.shown << "\n" << ScreenText(m);
        if (!c.absent.empty()) {
            EXPECT_EQ(RowWith(m, c.absent), 0) << c.absent << "\n" << ScreenText(m);
        }
    }
}

const std::string kEnter = keys::kEnter, kTab = keys::kTab;

// Enter in the first field works it out when the fields left empty are
// optional, and takes the optional ones filled as well.
TEST(CalculatorKeysTest, EnterWorksItOutWithTheOptionalFieldsEmptyOrFilled) {
    const KeysCase cases[] = {
        // H2O: 2 x 1.008 + 15.999 = 18.015 g/mol; 2 mol of it 36.0 g.
        {On("P", {{"H2O", kEnter}}), "18.015 g/mol", "Sample:"},
        {On("P", {{"H2O", kTab}, {"2mol", kEnter}}), "Sample: 36.0 g", "Not understood"},
        // C : H : O of 40.00/12.011, 6.71/1.008, 53.29/15.999 is 1 : 2 : 1;
        // 180.16 / 30.03 = 6, C6H12O6.
        {On("E", {{"C=40.00% H=6.71% O=53.29%", kEnter}}), "Empirical formula", "Molecular"},
        {On("E", {{"C=40.00% H=6.71% O=53.29%", kTab}, {"180.16", kEnter}}), "Molecular formula",
         "Not understood"},
        // 1.00 mol at RTP is 24.0 dm3, at STP (0 C, 1 atm) 22.4 dm3.
        {On("G", {{"1.00mol", kEnter}}), "24.0 dm3", "Still needed"},
        {On("G", {{"1.00mol", kTab}, {"STP", kEnter}}), "22.4 dm3", "Still needed"},
        // The atom economy alone: CaO 56.077 over CaCO3 100.086 is 56.0 %.
        {On("Y", {{"CaCO3 -> CaO + CO2", kTab}, {"", kTab}, {"CaO", kEnter}}), "Atom economy for",
         "Still needed"},
        // 10.0 g CaCO3 gives 5.60 g CaO; 5.0 g of it is 89.2 %.
        {On("Y", {{"CaCO3 -> CaO + CO2", kTab}, {"CaCO3=10.0g", kTab}, {"CaO=5.0g", kEnter}}),
         "percentage yield 89.2 %", "Still needed"},
        // One field, needed: Enter on it works it out.
        {On("M", {{"H2O", kEnter}}), "18.015 g/mol", "Still needed"},
        {On("O", {{"H2O", kEnter}}), "Oxidation states", "Still needed"},
        {On("B", {{"Fe + O2 -> Fe2O3", kEnter}}), "Balanced:", "Still needed"},
        // 1.20 dm3 at RTP is 1.20 / 24.0 = 0.0500 mol.
        {On("A", {{"CO2=1.20dm3@RTP", kEnter}}), "0.0500 mol", "Still needed"},
        // Every field needed and filled: 5.85 g NaCl in 250 cm3, 0.400 M;
        // 4.0 g H2 with 16.0 g O2, which limits.
        {On("S", {{"NaCl=5.85g", kTab}, {"250cm3", kEnter}}), "0.400 mol/dm3", "Still needed"},
        {On("R", {{"2H2 + O2 -> 2H2O", kTab}, {"H2=4.0g O2=16.0g", kEnter}}),
         "Limiting reactant: " + Shown("O2"), "Still needed"},
    };
    Expect(cases);
}

// Enter with a needed field empty moves to the next field and says which
// fields are still needed; nothing is worked out and nothing is wrong.
TEST(CalculatorKeysTest, EnterMovesOnAndSaysWhichNeededFieldIsEmpty) {
    const KeysCase cases[] = {
        {On("R", {{"2H2 + O2 -> 2H2O", kEnter}}), "Amounts is needed to work it out",
         "Not understood"},
        {On("S", {{"NaCl=5.85g", kEnter}}), "Volume of solution is needed", "Not understood"},
        {On("Y", {{"CaCO3 -> CaO + CO2", kEnter}}), "Product obtained is needed", "Not understood"},
        // From the optional molar mass round to the amounts.
        {On("E", {{"", kTab}, {"180.16", kEnter}}), "Amounts is needed", "Not understood"},
        {On("M", {{"", kEnter}}), "Formula or equation is needed", "Not understood"},
        {On("R", {{"", kEnter}}), "Equation and Amounts are needed", "Not understood"},
    };
    Expect(cases);

    // Typing goes on in the field Enter moved to: 4.0 g H2 and 16.0 g O2
    // (0.500 mol, for 1.00 mol H2 of the 1.98 there): O2 limits.
    SimMachine m;
    RunScript(m, On("R", {{"2H2 + O2 -> 2H2O", kEnter}, {"H2=4.0g O2=16.0g", kEnter}}));
    EXPECT_GT(RowWith(m, "Limiting reactant: " + Shown("O2")), 0) << ScreenText(m);
    // The yield's amounts are optional, yet Enter steps through them to the
    // product still needed.
    SimMachine y;
    RunScript(y, On("Y", {{"CaCO3 -> CaO + CO2", kEnter}, {"", kEnter}, {"CaO", kEnter}}));
    EXPECT_GT(RowWith(y, "Atom economy for"), 0) << ScreenText(y);
}

// One Esc after an answer is the menu, from any field of any screen; the
// next key typed there is the menu's.
TEST(CalculatorKeysTest, OneEscAfterAnAnswerGoesBackToTheMenu) {
    const std::vector<std::string> answered[] = {
        On("E", {{"C=40.00% H=6.71% O=53.29%", kTab}, {"180.16", kEnter}}),
        On("R", {{"2H2 + O2 -> 2H2O", kEnter}, {"H2=4.0g O2=16.0g", kEnter}}),
        On("Y", {{"CaCO3 -> CaO + CO2", kTab}, {"CaCO3=10.0g", kTab}, {"CaO=5.0g", kEnter}}),
        On("P", {{"H2O", kTab}, {"2mol", kTab}, {"H2O", kEnter}}),
        On("S", {{"NaCl=5.85g", kTab}, {"250cm3", kEnter}}),
        On("G", {{"1.00mol", kTab}, {"STP", kEnter}}),
        On("M", {{"H2O", kEnter}}),
    };
    for (const auto& keys : answered) {
        SimMachine m;
        // Esc, then G on the menu: the gas volumes' screen opens at once
        // only if the menu took the letter (it moves the bar there).
        RunScript(m, Join({keys, {keys::kEsc, "G", kEnter}}));
        EXPECT_GT(RowWith(m, "Amount of gas"), 0) << keys[0] << "\n" << ScreenText(m);
        EXPECT_EQ(RowWith(m, "Leave the calculator?"), 0) << keys[0];
    }
}

// Back on a screen, its fields hold the last question as answered: what
// is typed starts a new entry (no "36.3%G" run on from the old one); a
// movement key first keeps the old one to edit.
TEST(CalculatorKeysTest, BackOnAScreenTypingStartsANewEntry) {
    // Mg 2.40/24.305 = 0.0987, O 1.60/15.999 = 0.100: 1 : 1, MgO.
    SimMachine m;
    RunScript(m, Join({On("E", {{"C=40.00% H=6.71% O=53.29%", kEnter}}),
                       {keys::kEsc, keys::kEnter},
                       Typed("Mg=2.40g O=1.60g"),
                       {kEnter}}));
    EXPECT_NE(m.rowText(3).find("Mg=2.40g O=1.60g  "), std::string::npos) << m.rowText(3);
    EXPECT_EQ(m.rowText(3).find("C=40.00%"), std::string::npos) << m.rowText(3);
    EXPECT_GT(RowWith(m, "Empirical formula   MgO"), 0) << ScreenText(m);

    SimMachine kept;
    RunScript(kept, Join({On("M", {{"CH4", kEnter}}),
                          {keys::kEsc, keys::kEnter, keys::kEnd},
                          Typed("O"),
                          {kEnter}}));
    EXPECT_GT(RowWith(kept, "Molar mass    32.042 g/mol"), 0) << ScreenText(kept);
}

// "Leave?" defaults to No: Esc then Enter stays; Y, or Enter on Yes, leaves.
TEST(CalculatorKeysTest, LeavingDefaultsToNo) {
    SimMachine stays;
    RunScript(stays, {keys::kEsc, kEnter});
    EXPECT_EQ(RowWith(stays, "Leave the calculator?"), 0);
    EXPECT_GT(RowWith(stays, "Molecular mass"), 0) << "the menu is back";

    for (const std::vector<std::string>& leave :
         {std::vector<std::string>{keys::kEsc, "y", kEnter},
          std::vector<std::string>{keys::kEsc, "Y", kEnter},
          std::vector<std::string>{keys::kEsc, keys::kLeft, kEnter}}) {
        SimMachine m;
        TypeKeys(m, leave);
        RunCalculator(m);  // returns: the calculator was left
    }
}

TEST(CalculatorKeysTest, EveryFieldsCaptionFitsItsFrame) {
    for (const CalculatorTask& task : CalculatorTasks())
        for (const Field& f : task.screen().fields)
            EXPECT_TRUE(CaptionFits(f.caption)) << f.caption;
    // The rule's edge: 71 characters fit the 76 columns, 72 do not.
    EXPECT_TRUE(CaptionFits(std::string(71, 'x')));
    EXPECT_FALSE(CaptionFits(std::string(72, 'x')));
}

}  // namespace
}  // namespace portalix
