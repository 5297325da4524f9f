// One bad input, two fronts: balornix (words and options) and the
// calculator's screen (its fields) read a task's question with the same
// engine reader, so they give the same message at the same column of the
// same text; the calculator puts the insertion point there.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "balornix/balornix_args.h"
#include "balornix/balornix_run.h"
#include "calculator_support.h"

namespace portalix {
namespace {

using test::RowWith;
using test::ScreenText;

struct FrontsCase {
    // The calculator: the task's letter and its fields' texts.
    std::string letter;
    std::vector<std::string> fields;
    // balornix: the words after "balornix".
    std::vector<std::string> words;
    std::string message;
    size_t field;             // the screen's faulty field, 0 the first
    int column;               // in that field's text, as in balornix's word or option
    std::string within = "";  // the task's letter in the group `letter` opens
};

// balornix's first line on standard error.
std::string BalornixSays(const std::vector<std::string>& words) {
    const BalornixCommand c = ParseBalornixArgs(words);
    EXPECT_EQ(c.action, BalornixCommand::Action::Run) << c.error;
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    File out(tmpfile(), fclose), err(tmpfile(), fclose);
    EXPECT_EQ(RunBalornix(c, nullptr, out.get(), err.get()), 2) << words[1];
    std::rewind(err.get());
    std::string text;
    for (int ch; (ch = std::fgetc(err.get())) != EOF && ch != '\n';)
        text.push_back(static_cast<char>(ch));
    return text;
}

void ExpectSameFault(const FrontsCase& c) {
    const std::string& typed = c.fields[c.field];
    EXPECT_EQ(BalornixSays(c.words),
              "balornix: " + typed + ": column " + std::to_string(c.column) + ": " + c.message);

    SimMachine m;
    std::vector<std::string> open{c.letter, keys::kEnter};
    if (!c.within.empty()) open.insert(open.end(), {c.within, keys::kEnter});
    test::RunScript(m, test::Join({open, test::FieldKeys(c.fields)}));
    // A long message goes on in the next row.
    EXPECT_GT(RowWith(m, c.message.substr(0, 60)), 0) << c.message << "\n" << ScreenText(m);
    EXPECT_GT(RowWith(m, "^ column " + std::to_string(c.column)), 0) << c.message;
    // The editing goes on in that field, at the fault.
    EXPECT_EQ(m.cursor().row, 3 + 3 * static_cast<int>(c.field)) << c.message;
    EXPECT_EQ(m.cursor().column, 3 + c.column - 1) << c.message;
}

TEST(QuestionFrontsTest, ReactingQuantitiesAndYield) {
    const std::string eq = "CaCO3 -> CaO + CO2";
    const FrontsCase cases[] = {
        // The yield of a reactant.
        {"Y",
         {eq, "CaCO3=10.0g", "CaCO3=5.0g"},
         {"react", eq, "CaCO3=10.0g", "--actual", "CaCO3=5.0g"},
         "the yield is of a product: give the product obtained, such as CaO=5.0g",
         2,
         1},
        // Two products obtained: the second is one too many.
        {"Y",
         {eq, "CaCO3=10.0g", "CaO=5.0g CO2=4.0g"},
         {"react", eq, "CaCO3=10.0g", "--actual", "CaO=5.0g CO2=4.0g"},
         "give one product and the amount obtained, such as CaO=5.0g",
         2,
         10},
        // A product obtained with no quantity.
        {"Y",
         {eq, "CaCO3=10.0g", "CaO=@0.100M"},
         {"react", eq, "CaCO3=10.0g", "--actual", "CaO=@0.100M"},
         "give the amount obtained, such as CaO=5.0g",
         2,
         1},
        {"Y",
         {eq, "CaCO3=10.0g", "NaCl=5.0g"},
         {"react", eq, "CaCO3=10.0g", "--actual", "NaCl=5.0g"},
         "\"NaCl\" is not in the equation",
         2,
         1},
        // The atom economy of a reactant: the calculator's product alone,
        // balornix's --economy.
        {"Y",
         {eq, "CaCO3=10.0g", "CaCO3"},
         {"react", eq, "CaCO3=10.0g", "--economy", "CaCO3"},
         "the atom economy is of a product",
         2,
         1},
        // Faults of the amounts and of the equation, on the reacting screen.
        {"R",
         {eq, "CaCO3=10.0q"},
         {"react", eq, "CaCO3=10.0q"},
         "unknown unit \"q\": use g, kg, mg, mol, mmol, cm3, mL, dm3 or L",
         1,
         11},
        {"R",
         {"CaCO3 -> CaO + Xq2", "CaCO3=10.0g"},
         {"react", "CaCO3 -> CaO + Xq2", "CaCO3=10.0g"},
         "unknown element symbol \"Xq\"",
         0,
         16},
    };
    for (const auto& c : cases) ExpectSameFault(c);
}

TEST(QuestionFrontsTest, GasesSolutionsAndDilution) {
    const FrontsCase cases[] = {
        {"G",
         {"CO2=4.40q", ""},
         {"gas", "CO2=4.40q"},
         "unknown unit \"q\": use g, kg, mg, mol, mmol, cm3, mL, dm3 or L",
         0,
         9},
        {"G", {"Xq=4.40g", ""}, {"gas", "Xq=4.40g"}, "unknown element symbol \"Xq\"", 0, 1},
        // The conditions: the pressure's unit is missing after its number.
        {"G",
         {"1.00mol", "25C,100"},
         {"gas", "1.00mol", "--at", "25C,100"},
         "the pressure needs its unit: Pa, kPa, atm or bar",
         1,
         8},
        // The volume a mass of gas fills, for its molar mass.
        {"G",
         {"0.641g", "20C,98kPa", "0.250q"},
         {"gas", "0.641g", "0.250q", "--at", "20C,98kPa"},
         "a volume needs its unit (250cm3, 0.250dm3, 25mL)",
         2,
         6},
        {"S",
         {"NaCl=5.85g", "250"},
         {"solution", "NaCl=5.85g", "250"},
         "a volume needs its unit (250cm3, 0.250dm3, 25mL)",
         1,
         4},
        {"S",
         {"25.0cm3@2.00M", "0.1Q"},
         {"dilute", "25.0cm3@2.00M", "0.1Q"},
         "a concentration needs its unit (0.100M, 0.100mol/dm3)",
         1,
         4},
        {"S",
         {"25.0cm3", "0.100M"},
         {"dilute", "25.0cm3", "0.100M"},
         "a volume needs @ and a concentration or gas conditions (25.0cm3@0.100M, 1.2dm3@RTP)",
         0,
         8},
    };
    for (const auto& c : cases) ExpectSameFault(c);
}

// balornix's words are the calculator's field, one blank between.
TEST(QuestionFrontsTest, EmpiricalFormulas) {
    const FrontsCase cases[] = {
        {"E",
         {"C=40.00% Xx=6.71%", ""},
         {"empirical", "C=40.00%", "Xx=6.71%"},
         "unknown element symbol \"Xx\"",
         0,
         10},
        {"E",
         {"C=40% H=6.7% C=53.3%", ""},
         {"empirical", "C=40%", "H=6.7%", "C=53.3%"},
         "C is given twice",
         0,
         14},
        {"E",
         {"C=40% H=6.7% O=53.3%", "180 kg"},
         {"empirical", "C=40%", "H=6.7%", "O=53.3%", "--molar-mass", "180 kg"},
         "a molar mass needs its unit (180.16, 180.16g/mol)",
         1,
         5},
        // A combustion analysis typed as parts reads the same on both.
        {"E",
         {"burnt=0.255g CO2=0.561g CO2=0.306g", ""},
         {"empirical", "burnt=0.255g", "CO2=0.561g", "CO2=0.306g"},
         "CO2= is given twice",
         0,
         25},
        // A heating with no water lost, at the anhydrous mass; the salt alone.
        {"E",
         {"CuSO4 hydrated=2.50g anhydrous=2.50g", ""},
         {"empirical", "CuSO4", "hydrated=2.50g", "anhydrous=2.50g"},
         "the anhydrous mass must be less than the hydrated: no water was lost",
         0,
         32},
        {"E",
         {"CuSO4 H2O hydrated=2.50g anhydrous=1.60g", ""},
         {"empirical", "CuSO4", "H2O", "hydrated=2.50g", "anhydrous=1.60g"},
         "with the hydrated and anhydrous masses, name the salt alone, such as CuSO4",
         0,
         7},
        // Formulas among elements, and the nitrogen of a burning once.
        {"E",
         {"Cu=1.60g H2O=0.90g", ""},
         {"empirical", "Cu=1.60g", "H2O=0.90g"},
         "give every part as an element (Cu=2.00g) or every one as a formula (CuSO4=1.60g)",
         0,
         10},
        {"E",
         {"burnt=1g CO2=1g H2O=1g N2=0.1g NH3=0.1g", ""},
         {"empirical", "burnt=1g", "CO2=1g", "H2O=1g", "N2=0.1g", "NH3=0.1g"},
         "the nitrogen is given twice",
         0,
         32},
    };
    for (const auto& c : cases) ExpectSameFault(c);
}

TEST(QuestionFrontsTest, CellsAndElectrolysis) {
    const FrontsCase cases[] = {
        {"C", {"Xx", "Cu", ""}, {"cell", "Xx", "Cu"}, "unknown element symbol \"Xx\"", 0, 1, "C"},
        {"C",
         {"Zn", "Cu", "Xx/Cu=0.3"},
         {"cell", "Zn", "Cu", "--e0", "Xx/Cu=0.3"},
         "unknown element symbol \"Xx\"",
         2,
         1,
         "C"},
        {"C",
         {"Xq2+", "2.00A", "30min", ""},
         {"electrolysis", "Xq2+", "2.00A", "30min"},
         "unknown element symbol \"Xq\"",
         0,
         1,
         "E"},
        {"C",
         {"Cu2+", "2.00A", "30mins", ""},
         {"electrolysis", "Cu2+", "2.00A", "30mins"},
         "a time needs its unit (90s, 30min, 1.5h)",
         2,
         3,
         "E"},
        {"C",
         {"Cu2+", "-2.00A", "30min", ""},
         {"electrolysis", "Cu2+", "30min", "--", "-2.00A"},
         "a current must be more than 0",
         1,
         1,
         "E"},
    };
    for (const auto& c : cases) ExpectSameFault(c);
}

}  // namespace
}  // namespace portalix
