// SPECIES=QUANTITY lists as typed on a command line or in a field: one
// reader for both, blanks and commas between the items, columns in the
// whole text.
#include <gtest/gtest.h>

#include "chem/given_amounts.h"

using namespace portalix::chem;

namespace {

TEST(ChemGivenAmounts, ListsSeparatedByCommasOrBlanks) {
    struct Case {
        const char* text;
        std::vector<std::string> species;
    };
    const Case cases[] = {
        {"H2=4.0g", {"H2"}},
        {"H2=4.0g O2=32g", {"H2", "O2"}},
        {"H2=4.0 g, O2=16.0 g", {"H2", "O2"}},
        {"H2 = 4.0 g ,O2 = 16.0 g", {"H2", "O2"}},
        {"CO2 = 1.00 mol", {"CO2"}},
        {"NaOH=25.0 cm3 @ 0.100 M, HCl=@0.125M", {"NaOH", "HCl"}},
        // The comma of gas conditions belongs to them.
        {"CO2=500cm3@25C,100kPa, H2=2g", {"CO2", "H2"}},
        {"CO2=500 cm3 @ 25 C, 100 kPa H2=2g", {"CO2", "H2"}},
        {"carbon dioxide = 2 mol, water=18g", {"carbon dioxide", "water"}},
        {"  ", {}},
    };
    for (const Case& c : cases) {
        auto items = ParseNamedAmounts(c.text);
        ASSERT_TRUE(items.ok()) << c.text << ": " << items.error().message;
        std::vector<std::string> species;
        for (const NamedAmount& item : *items) species.emplace_back(item.species);
        EXPECT_EQ(species, c.species) << c.text;
    }
    auto gas = ParseNamedAmounts("CO2=500 cm3 @ 25 C, 100 kPa H2=2g");
    ASSERT_TRUE(gas.ok());
    EXPECT_EQ((*gas)[0].amount.kind, Amount::Kind::Gas);
    EXPECT_NEAR((*gas)[0].amount.gas.pascals, 100000, 1e-9);
    EXPECT_EQ((*gas)[1].column, 29);
}

TEST(ChemGivenAmounts, FaultsPointIntoTheWholeText) {
    struct Case {
        const char* text;
        int column;
        const char* says;
    };
    const Case cases[] = {
        {"H2", 1, "SPECIES=QUANTITY"},
        {"H2=4.0g O2", 9, "SPECIES=QUANTITY"},
        {"=4.0g", 1, "name the species"},
        {"H2=4.0g, O2=16.0 G", 18, "unknown unit \"G\""},
        {"H2=4.0gO2=3g", 7, "unknown unit \"gO2\""},
        {"NaOH = 25.0 cm3 @ 0.1 X", 23, "unknown concentration unit \"X\""},
        {"H2=4.0 O2=16g", 8, "unknown unit \"O2\""},
    };
    for (const Case& c : cases) {
        auto items = ParseNamedAmounts(c.text);
        ASSERT_FALSE(items.ok()) << c.text;
        EXPECT_EQ(items.error().column, c.column) << c.text << ": " << items.error().message;
        EXPECT_NE(items.error().message.find(c.says), std::string::npos)
            << c.text << ": " << items.error().message;
    }
    // Fields start at a column of their own.
    auto shifted = ParseNamedAmounts("H2=4.0 G", 11);
    ASSERT_FALSE(shifted.ok());
    EXPECT_EQ(shifted.error().column, 18);
}

TEST(ChemGivenAmounts, EverySpeciesNotInTheEquationIsReported) {
    auto eq = ParseEquation("2H2 + O2 -> 2H2O");
    ASSERT_TRUE(eq.ok());
    auto given = ReadGivenAmounts(*eq, "H2=4.0g, N2=2mol water=9g Cl2=1mol");
    ASSERT_FALSE(given.ok());
    EXPECT_EQ(given.error().column, 10);
    EXPECT_NE(given.error().message.find("\"N2\" is not in the equation"), std::string::npos);
    ASSERT_EQ(given.error().more.size(), 1u);
    EXPECT_EQ(given.error().more[0].column, 27);
    auto ok = ReadGivenAmounts(*eq, "hydrogen = 4.0 g, O2=16 g");
    ASSERT_TRUE(ok.ok()) << ok.error().message;
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[0].species, 0u);
    EXPECT_EQ((*ok)[1].species, 1u);
    EXPECT_DOUBLE_EQ((*ok)[1].amount.quantity, 16);
}

}  // namespace

// One quantity, named or not, for the tasks that read a mass, a volume or
// an amount of one substance: the same splitting, the same columns.
TEST(ChemGivenAmounts, OneNamedQuantity) {
    struct Case {
        const char* text;
        const char* species;  // its formula as read, "" for none
        const char* quantity;
        int quantityColumn;
    };
    const Case cases[] = {
        {"NaCl=5.85g", "NaCl", "5.85g", 6},   {"CO2 = 2.40 dm3", "CO2", " 2.40 dm3", 6},
        {"  CO2=4.40g", "CO2", "4.40g", 7},   {"1.00mol", "", "1.00mol", 1},
        {"glucose=18g", "C6H12O6", "18g", 9},
    };
    for (const Case& c : cases) {
        auto read = ReadNamedQuantity(c.text);
        ASSERT_TRUE(read.ok()) << c.text << ": " << read.error().message;
        EXPECT_EQ(read->species ? read->species->plain : "", c.species) << c.text;
        EXPECT_EQ(read->quantity, c.quantity) << c.text;
        EXPECT_EQ(read->quantityColumn, c.quantityColumn) << c.text;
    }

    // A fault of the species counts from the text's start; one of the
    // quantity, found by its own reader, is placed by InQuantity.
    auto unknown = ReadNamedQuantity("  NaXx=5g");
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().column, 5) << unknown.error().message;
    auto unnamed = ReadNamedQuantity("  = 5g");
    ASSERT_FALSE(unnamed.ok());
    EXPECT_EQ(unnamed.error().column, 3);
    auto read = ReadNamedQuantity("CO2 = 5 q");
    ASSERT_TRUE(read.ok());
    auto amount = ParseAmount(read->quantity);
    ASSERT_FALSE(amount.ok());
    EXPECT_EQ(InQuantity(*read, amount.error()).column, 9) << amount.error().message;
}
