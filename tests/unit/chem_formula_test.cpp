// Formula reading against hand-checked textbook molar masses on the 2021
// abridged weights, and the errors bad formulas give.
#include <gtest/gtest.h>

#include <cmath>

#include "chem/formula.h"
#include "chem/number_format.h"

using namespace portalix::chem;

namespace {

// Feeds tables of formula texts to the chemistry reader and compares each result with values fixed
// by hand: masses, charges, states, printed forms, composition, element lookup and faults. In the
// table tests a row is first asserted to read or to fail, and only then is its value or its error
// looked at. A failed ASSERT ends that test at once, so later rows go unchecked, while a failed
// EXPECT lets the loop go on. The streamed formula text tells which row went wrong.
struct MassCase {
    const char* text;
    const char* shown;  // molar mass as a textbook prints it
    // The one spelling that variants share: "·", "*" and "." all become ".", subscript digits
    // become plain ones, and a charge is written after "^".
    const char* plain;
    int charge;
};

TEST(ChemFormula, TextbookMolarMasses) {
    const MassCase cases[] = {
        {"H2O", "18.015", "H2O", 0},
        {"NaCl", "58.44", "NaCl", 0},
        {"CuSO4.5H2O", "249.68", "CuSO4.5H2O", 0},
        {"CuSO4·5H2O", "249.68", "CuSO4.5H2O", 0},
        {"CuSO₄·5H₂O", "249.68", "CuSO4.5H2O", 0},
        {"2H2O", "36.030", "2H2O", 0},
        // A leading count belongs to its part: calcium sulfate hemihydrate.
        {"2CaSO4*H2O", "290.28", "2CaSO4.H2O", 0},
        {"Na2CO3.10H2O", "286.138", "Na2CO3.10H2O", 0},
        {"C6H12O6", "180.156", "C6H12O6", 0},
        {"Ca(OH)2", "74.092", "Ca(OH)2", 0},
        {"K4[Fe(CN)6]", "368.345", "K4[Fe(CN)6]", 0},
        {"SO4^2-", "96.06", "SO4^2-", -2},
        {"SO₄²⁻", "96.06", "SO4^2-", -2},
        {"Fe^{3+}", "55.845", "Fe^3+", 3},
        {"Na+(aq)", "22.990", "Na^+(aq)", 1},
        {"NH4^+", "18.039", "NH4^+", 1},
        {"OH-", "17.007", "OH^-", -1},
        {"D2O", "20.027", "D2O", 0},
    };
    for (const MassCase& c : cases) {
        auto f = ParseFormula(c.text);
        ASSERT_TRUE(f.ok()) << c.text << ": " << f.error().message << " at " << f.error().column;
        // The comparison is on text, so the number of decimals chosen by the reader is tested too:
        // water is "18.015", NaCl only "58.44". Ions take the plain sum of atomic weights: NH4^+
        // is 14.007 + 4 x 1.008 = 18.039, where taking off an electron's 0.00055 would print
        // 18.038.
        EXPECT_EQ(FormatFixed(f->mass, f->massDecimals), c.shown) << c.text;
        EXPECT_EQ(f->plain, c.plain) << c.text;
        EXPECT_EQ(f->charge, c.charge) << c.text;
    }
}

struct ErrorCase {
    const char* text;
    // Counted from 1. A bad count is placed at its first digit, an unclosed bracket at the bracket
    // itself and not at the end of the text, and an empty text at 1.
    int column;
};

TEST(ChemFormula, BadFormulasNameTheColumn) {
    const ErrorCase cases[] = {
        {"Ch3OH", 1}, {"h2o", 1},  {"WQ", 2},   {"Xx", 1},    {"co", 1},    {"", 1},
        {"H0", 2},    {"(H2O", 1}, {"H2O)", 4}, {"[H2O)", 5}, {"Na+Cl", 4}, {"H99999999999999", 2},
    };
    for (const ErrorCase& c : cases) {
        auto f = ParseFormula(c.text);
        ASSERT_FALSE(f.ok()) << c.text;
        EXPECT_EQ(f.error().column, c.column) << c.text << ": " << f.error().message;
    }
}

struct PrintCase {
    const char* text;
    const char* plain;
    // Only counts after a symbol or bracket are lowered; a count that leads a part keeps its size,
    // as in 2H₂O and ·5H₂O.
    const char* unicode;
    // Carbon comes first, then hydrogen, then the rest by letter; without carbon all go by letter.
    // D follows the place of H, hence CDCl3 and HDO. Counts of parts are multiplied in (2H2O gives
    // H4O2), a count of 1 is dropped, and so is the state label.
    const char* hill;
};

TEST(ChemFormula, PrintsPlainUnicodeAndHill) {
    const PrintCase cases[] = {
        {"CH3COOH", "CH3COOH", "CH₃COOH", "C2H4O2"},
        {"C2H5OH", "C2H5OH", "C₂H₅OH", "C2H6O"},
        {"H2SO4", "H2SO4", "H₂SO₄", "H2O4S"},
        {"CuSO4*5H2O", "CuSO4.5H2O", "CuSO₄·5H₂O", "CuH10O9S"},
        {"SO₄²⁻", "SO4^2-", "SO₄²⁻", "O4S^2-"},
        {"[Fe(CN)6]^{4-}", "[Fe(CN)6]^4-", "[Fe(CN)₆]⁴⁻", "C6FeN6^4-"},
        {"NH4^+(aq)", "NH4^+(aq)", "NH₄⁺(aq)", "H4N^+"},
        {"CDCl3", "CDCl3", "CDCl₃", "CDCl3"},
        {"HDO", "HDO", "HDO", "HDO"},
        {"C6H5CD3", "C6H5CD3", "C₆H₅CD₃", "C7H5D3"},
        {"CCl4", "CCl4", "CCl₄", "CCl4"},
        {"2H2O", "2H2O", "2H₂O", "H4O2"},
        {"e-", "e^-", "e⁻", "e^-"},
        {"  NaCl(s) ", "NaCl(s)", "NaCl(s)", "ClNa"},
        {"H1", "H1", "H₁", "H"},
    };
    for (const PrintCase& c : cases) {
        auto f = ParseFormula(c.text);
        ASSERT_TRUE(f.ok()) << c.text << ": " << f.error().message;
        EXPECT_EQ(f->plain, c.plain) << c.text;
        // UnicodeText takes the plain text, not the formula, so this check also depends on the
        // plain form being right.
        EXPECT_EQ(UnicodeText(f->plain), c.unicode) << c.text;
        EXPECT_EQ(HillText(*f), c.hill) << c.text;
    }
}

// Plain Hill formulas keep each count with its element: CuH10O9S would
// read as H1009 in a font that does not lower the counts.
TEST(ChemFormula, SeparatedHillTextPutsABlankBetweenElements) {
    // A charge stays joined to the last element, with no blank before it.
    const std::pair<const char*, const char*> cases[] = {
        {"CuSO4.5H2O", "Cu H10 O9 S"},
        {"SO4^2-", "O4 S^2-"},
        {"CH3OH", "C H4 O"},
        {"NaCl", "Cl Na"},
        {"H2", "H2"},
        {"e-", "e^-"},
    };
    for (const auto& [text, separated] : cases)
        EXPECT_EQ(SeparatedHillText(*ParseFormula(text)), separated) << text;
}

TEST(ChemFormula, ReadsChargesStatesAndElectrons) {
    struct Case {
        const char* text;
        int charge;
        State state;
        // Counts free electrons only: Cl- has charge -1 but 0 here, while "3e" has 3 and charge
        // -3. A bare "e" is charged even with no sign typed.
        int64_t electrons;
    };
    // In Hg2^2+ the 2 before "^" counts atoms and the 2 after it is the charge.
    const Case cases[] = {
        {"Cl-", -1, State::None, 0},         {"Cl^-", -1, State::None, 0},
        {"Cl−", -1, State::None, 0},         {"Fe^{3+}", 3, State::None, 0},
        {"Fe^3+(aq)", 3, State::Aqueous, 0}, {"PO₄³⁻", -3, State::None, 0},
        {"Hg2^2+", 2, State::None, 0},       {"(NH4)+", 1, State::None, 0},
        {"H2O(l)", 0, State::Liquid, 0},     {"CO2(g)", 0, State::Gas, 0},
        {"NaCl(s)", 0, State::Solid, 0},     {"e", -1, State::None, 1},
        {"e^-", -1, State::None, 1},         {"e⁻", -1, State::None, 1},
        {"3e", -3, State::None, 3},
    };
    for (const Case& c : cases) {
        auto f = ParseFormula(c.text);
        ASSERT_TRUE(f.ok()) << c.text << ": " << f.error().message;
        EXPECT_EQ(f->charge, c.charge) << c.text;
        EXPECT_EQ(f->state, c.state) << c.text;
        EXPECT_EQ(f->electrons, c.electrons) << c.text;
    }
}

TEST(ChemFormula, CompositionSumsToAHundred) {
    // Water: 2 x 1.008 / 18.015 = 11.19 % hydrogen, 88.81 % oxygen.
    auto water = ParseFormula("H2O");
    std::vector<CompositionPart> parts = Composition(*water);
    // Asserted, because the lines below index both parts.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(ElementById(parts[0].element).symbol, "H");
    EXPECT_NEAR(parts[0].percent, 11.19, 0.005);
    EXPECT_NEAR(parts[1].percent, 88.81, 0.005);
    // The mass is the element's share of one formula unit, unrounded, hence the tight tolerance.
    EXPECT_NEAR(parts[1].mass, 15.999, 1e-12);
    // Hydrate parts and nested brackets must be multiplied out before the shares are taken, or
    // atoms would be missed.
    for (const char* text : {"CuSO4.5H2O", "K4[Fe(CN)6]", "C8H10N4O2", "UO2(NO3)2.6H2O"}) {
        double sum = 0;
        for (const CompositionPart& part : Composition(*ParseFormula(text))) sum += part.percent;
        EXPECT_NEAR(sum, 100.0, 1e-9) << text;
    }
}

TEST(ChemFormula, MarksMassNumbersAsEstimated) {
    auto pertechnetate = ParseFormula("TcO4^-");
    EXPECT_TRUE(pertechnetate->estimated);
    EXPECT_EQ(EstimatedSymbols(*pertechnetate), std::vector<std::string_view>{"Tc"});
    // 98 + 4 x 15.999, shown to the precision of the mass number.
    EXPECT_EQ(FormatFixed(pertechnetate->mass, pertechnetate->massDecimals), "162");
    // Uranium is radioactive but has a standard atomic weight, so being radioactive alone must not
    // mark a mass as estimated.
    auto uranyl = ParseFormula("UO2^2+");
    EXPECT_FALSE(uranyl->estimated);
    EXPECT_TRUE(EstimatedSymbols(*uranyl).empty());
    EXPECT_TRUE(ParseFormula("PuO2")->estimated);
}

TEST(ChemFormula, ElementLookupIsCaseSensitive) {
    ASSERT_NE(FindElement("Co"), nullptr);
    EXPECT_EQ(FindElement("Co")->name, "Cobalt");
    // "CO" has to find nothing, so that it can be read as carbon and oxygen and never as cobalt.
    EXPECT_EQ(FindElement("CO"), nullptr);
    EXPECT_EQ(FindElement("co"), nullptr);
    EXPECT_EQ(FindElement("Og")->atomicNumber, 118);
    // D is found by its own symbol but shares atomic number 1 with H, so an atomic number does not
    // single out one entry.
    EXPECT_EQ(FindElement("D")->atomicNumber, 1);
    EXPECT_EQ(FindElement(""), nullptr);
    EXPECT_EQ(FindElement("Uue"), nullptr);
    int numbered = 0;
    // Counts the entries whose id equals their atomic number; the total must be exactly 118,
    // whatever else the table holds.
    for (const Element& e : Elements())
        if (e.id >= 1 && e.id <= 118 && e.atomicNumber == e.id) ++numbered;
    EXPECT_EQ(numbered, 118);
}

TEST(ChemFormula, ErrorMessagesNameTheFault) {
    struct Case {
        const char* text;
        int column;
        // A piece of the message, not all of it, so the wording around it may change without
        // failing the row.
        const char* says;
    };
    // Where something is missing, the column is one past the end: 5 for "H2O.". A mismatched
    // bracket is placed at the closing one, with the opening one's column in the message. In the
    // row with two counts of 999999, five brackets open and the sixth closing one stands at column
    // 24; the row expects that fault, not one about the counts.
    const Case cases[] = {
        {"Xx", 1, "unknown element symbol \"Xx\""},
        {"NaQ", 3, "unknown element symbol \"Q\""},
        {"co", 1, "\"c\" cannot begin an element symbol"},
        {"", 1, "empty formula"},
        {"H2O0", 4, "count 0"},
        {"H2(SO4]2", 7, "\"]\" does not match \"(\" at column 3"},
        {"Ca(OH", 3, "\"(\" is never closed"},
        {"H2O)", 4, "\")\" has no opening bracket"},
        {"C99999999999999", 2, "count too large"},
        {"(((((C999999)999999)))))", 24, "has no opening bracket"},
        {"(C999999)9999999", 10, "count too large"},
        {"SO40-", 4, "charge 0"},
        {"S02-", 2, "count 0"},
        {"Fe(0+)", 4, "charge 0"},
        {"Fe2+3", 4, "write the charge once, with ^ (Fe^2+, or Fe2^3+)"},
        {"Na+Cl", 4, "a charge goes at the end"},
        {"SO4^2-O", 7, "a charge goes at the end"},
        {"H2O(l)2", 7, "after the state label"},
        {"(s)H2O", 1, "a state label goes at the end"},
        {"H2 O", 3, "a space"},
        {"Fe^0+", 4, "charge 0"},
        {"Fe^1000+", 4, "charge too large"},
        {"H2O^", 5, "ends too early"},
        {"H2O.", 5, "a part is missing"},
        {"5", 2, "a count with no formula"},
        {"₂H", 1, "subscript"},
        {"H₂2O", 3, "\"2\" is not expected"},
        {"[Cu.H2O]", 4, "not inside brackets"},
        {"e^+", 2, "electron"},
        {"H2Oe", 3, "unknown element symbol \"Oe\""},
        {"H2O.e", 5, "\"e\" cannot begin"},
        {"\xff", 1, "not UTF-8"},
        {"()", 2, "empty brackets"},
        {"(((((((((((((((((H)))))))))))))))))", 17, "deeper than 16"},
    };
    for (const Case& c : cases) {
        auto f = ParseFormula(c.text);
        ASSERT_FALSE(f.ok()) << c.text;
        EXPECT_EQ(f.error().column, c.column) << c.text << ": " << f.error().message;
        EXPECT_NE(f.error().message.find(c.says), std::string::npos)
            << c.text << ": " << f.error().message;
    }
    // Sixteen levels are still read.
    EXPECT_TRUE(ParseFormula("((((((((((((((((H))))))))))))))))").ok());
}

TEST(ChemFormula, ColumnsCountCharactersNotBytes) {
    auto f = ParseFormula("CuSO₄·5H₂Q");
    ASSERT_FALSE(f.ok());
    // Q is the tenth character but the fifteenth byte in UTF-8, since each subscript takes three
    // bytes and the dot two.
    EXPECT_EQ(f.error().column, 10);
}

TEST(ChemFormula, ReaderReusesItsStorage) {
    FormulaReader reader;
    Formula f;
    ChemError error;
    ASSERT_TRUE(reader.Read("C6H12O6", f, error));
    // A failed reading comes between two good ones, so that neither glucose nor the fault may
    // leave anything behind in the shared reader and formula.
    ASSERT_FALSE(reader.Read("Xx", f, error));
    ASSERT_TRUE(reader.Read("H2O", f, error));
    EXPECT_EQ(f.plain, "H2O");
    // Hydrogen and oxygen only; carbon left over from glucose would make three.
    EXPECT_EQ(f.atoms.size(), 2u);
    EXPECT_EQ(f.charge, 0);
}

}  // namespace
