// The notations students write: ions without "^", charges in brackets,
// more arrows, names of substances, letter-case typos, and every fault of
// a line in one reading.  Each spelling is checked against its plain "^"
// form, read independently.
#include <gtest/gtest.h>

#include <set>

#include "chem/balance.h"
#include "chem/equation.h"
#include "chem/formula.h"
#include "chem/substance_names.h"

using namespace portalix::chem;

namespace {

// The same atoms, counts and charge.
void ExpectSameFormula(const Formula& read, const Formula& plain, const char* what) {
    ASSERT_EQ(read.atoms.size(), plain.atoms.size()) << what;
    for (size_t i = 0; i < read.atoms.size(); ++i) {
        EXPECT_EQ(read.atoms[i].element, plain.atoms[i].element) << what;
        EXPECT_EQ(read.atoms[i].count, plain.atoms[i].count) << what;
    }
    EXPECT_EQ(read.charge, plain.charge) << what;
    EXPECT_EQ(read.state, plain.state) << what;
    EXPECT_EQ(read.plain, plain.plain) << what;
}

TEST(ChemReading, IonsWithoutCaretReadAsSchoolBooksWriteThem) {
    struct Case {
        const char* typed;
        const char* caret;  // the same ion written with ^
        int charge;
        const char* unicodeNote;
    };
    const Case cases[] = {
        // Two or more digits: the last is the charge, the rest the count.
        {"SO42-", "SO4^2-", -2, "SO42- read as SO₄²⁻"},
        {"Cr2O72-", "Cr2O7^2-", -2, "Cr2O72- read as Cr₂O₇²⁻"},
        {"PO43-", "PO4^3-", -3, "PO43- read as PO₄³⁻"},
        {"Hg22+", "Hg2^2+", 2, "Hg22+ read as Hg₂²⁺"},
        {"CO32-", "CO3^2-", -2, "CO32- read as CO₃²⁻"},
        {"S2O82-", "S2O8^2-", -2, "S2O82- read as S₂O₈²⁻"},
        // One digit after a lone symbol: its charge.
        {"Fe2+", "Fe^2+", 2, "Fe2+ read as Fe²⁺"},
        {"Fe3+", "Fe^3+", 3, "Fe3+ read as Fe³⁺"},
        {"Al3+", "Al^3+", 3, "Al3+ read as Al³⁺"},
        {"S2-", "S^2-", -2, "S2- read as S²⁻"},
        {"O2-", "O^2-", -2, "O2- read as O²⁻"},
        // One digit after a group of symbols: its count, charge 1.
        {"MnO4-", "MnO4^-", -1, "MnO4- read as MnO₄⁻"},
        {"NH4+", "NH4^+", 1, "NH4+ read as NH₄⁺"},
        {"H3O+", "H3O^+", 1, "H3O+ read as H₃O⁺"},
        {"NO3-", "NO3^-", -1, "NO3- read as NO₃⁻"},
        // A bracket around the whole formula counts as one unit.
        {"[Fe(CN)6]4-", "[Fe(CN)6]^4-", -4, "[Fe(CN)6]4- read as [Fe(CN)₆]⁴⁻"},
        {"[Cu(H2O)6]2+", "[Cu(H2O)6]^2+", 2, "[Cu(H2O)6]2+ read as [Cu(H₂O)₆]²⁺"},
        // A bracket inside: the group rule.
        {"Fe(OH)2+", "Fe(OH)2^+", 1, "Fe(OH)2+ read as Fe(OH)₂⁺"},
        // Subscript digits are always a count.
        {"NH₄+", "NH4^+", 1, "NH₄+ read as NH₄⁺"},
        {"Fe₂+", "Fe2^+", 1, "Fe₂+ read as Fe₂⁺"},
        // A sign after a symbol.
        {"Na+", "Na^+", 1, "Na+ read as Na⁺"},
        {"Cl-", "Cl^-", -1, "Cl- read as Cl⁻"},
        {"OH−", "OH^-", -1, "OH− read as OH⁻"},
        // Charges in brackets.
        {"Fe(2+)", "Fe^2+", 2, "Fe(2+) read as Fe²⁺"},
        {"Fe(3+)", "Fe^3+", 3, "Fe(3+) read as Fe³⁺"},
        {"SO4(2-)", "SO4^2-", -2, "SO4(2-) read as SO₄²⁻"},
        {"Na(+)", "Na^+", 1, "Na(+) read as Na⁺"},
        // A known ion of one element wins over the digit rule where that
        // rule's charge is impossible for one atom (I^3-, H^2+).
        {"I3-", "I3^-", -1, "I3- read as I₃⁻"},
        {"Br3-", "Br3^-", -1, "Br3- read as Br₃⁻"},
        {"H2+", "H2^+", 1, "H2+ read as H₂⁺"},
        {"O3-", "O3^-", -1, "O3- read as O₃⁻"},
        // The charge after a blank, after its sign, or as repeated signs.
        {"SO4 2-", "SO4^2-", -2, "SO4 2- read as SO₄²⁻"},
        {"Fe 3+", "Fe^3+", 3, "Fe 3+ read as Fe³⁺"},
        {"Fe +3", "Fe^3+", 3, "Fe +3 read as Fe³⁺"},
        {"Fe+3", "Fe^3+", 3, "Fe+3 read as Fe³⁺"},
        {"SO4-2", "SO4^2-", -2, "SO4-2 read as SO₄²⁻"},
        {"PO4-3", "PO4^3-", -3, "PO4-3 read as PO₄³⁻"},
        {"Fe++", "Fe^2+", 2, "Fe++ read as Fe²⁺"},
        {"Cu ++", "Cu^2+", 2, "Cu ++ read as Cu²⁺"},
        {"O--", "O^2-", -2, "O-- read as O²⁻"},
        {"SO4 2-(aq)", "SO4^2-(aq)", -2, "SO4 2-(aq) read as SO₄²⁻(aq)"},
        // With a state label.
        {"Fe2+(aq)", "Fe^2+(aq)", 2, "Fe2+(aq) read as Fe²⁺(aq)"},
        {"Cu(2+)(aq)", "Cu^2+(aq)", 2, "Cu(2+)(aq) read as Cu²⁺(aq)"},
    };
    for (const Case& c : cases) {
        auto read = ParseFormula(c.typed);
        auto plain = ParseFormula(c.caret);
        ASSERT_TRUE(read.ok()) << c.typed << ": " << read.error().message;
        ASSERT_TRUE(plain.ok()) << c.caret;
        ExpectSameFormula(*read, *plain, c.typed);
        EXPECT_EQ(read->charge, c.charge) << c.typed;
        EXPECT_EQ(read->written, c.typed);
        EXPECT_EQ(ReadingNote(*read, true), c.unicodeNote);
        EXPECT_EQ(ReadingNote(*read, false), std::string(c.typed) + " read as " + c.caret);
        // The ^ form is read as written and needs no note.
        EXPECT_EQ(plain->written, "") << c.caret;
    }
}

// Where the digit before a sign could be a charge or a count and the text
// cannot tell which, or neither gives an ion, the reading is refused with
// the "^" forms to type, at the digit (or the sign).
TEST(ChemReading, AnIonThatCannotBeToldApartIsRefusedWithTheFormsToType) {
    struct Case {
        const char* typed;
        const char* says;  // the whole message
        int column;
    };
    const Case cases[] = {
        {"N3-",
         "N3- can be two ions: write N^3- for one atom of charge 3- or N3^- for 3 atoms of "
         "charge 1-",
         2},
        {"Na2+",
         "Na2+ is no ion: Na takes no charge 2+ (Na^2+); write the charge with ^ (Na2^+ for 2 "
         "atoms of charge 1+)",
         3},
        {"Cl3-",
         "Cl3- is no ion: Cl takes no charge 3- (Cl^3-); write the charge with ^ (Cl3^- for 3 "
         "atoms of charge 1-)",
         3},
        {"Mg3+", "Mg3+ is no ion: Mg takes no charge 3+ (Mg^3+)", 3},
        {"Fe2++", "Fe2++: write the charge once, with ^ (Fe^2+, or Fe2^2+)", 4},
        {"Cu2+2", "Cu2+2: write the charge once, with ^ (Cu^2+, or Cu2^2+)", 4},
    };
    for (const Case& c : cases) {
        auto f = ParseFormula(c.typed);
        ASSERT_FALSE(f.ok()) << c.typed;
        EXPECT_EQ(f.error().message.substr(0, std::string(c.says).size()), c.says) << c.typed;
        EXPECT_EQ(f.error().column, c.column) << c.typed;
        EXPECT_EQ(f.error().message.find("did you mean"), std::string::npos) << c.typed;
    }
    // The school rule still holds where the charge is possible.
    for (const char* typed : {"N^3-", "N3^-", "Na^+", "Fe2+", "O2-", "S2-", "Al3+"})
        EXPECT_TRUE(ParseFormula(typed).ok()) << typed;
}

TEST(ChemReading, CaretFormsAreNeverReread) {
    struct Case {
        const char* text;
        const char* symbol;
        int64_t count;
        int charge;
    };
    const Case cases[] = {
        {"SO42^-", "O", 42, -1},  // 42 oxygens, as written
        {"Fe2^+", "Fe", 2, 1},   {"Fe^2+", "Fe", 1, 2},
        {"SO₄²⁻", "O", 4, -2},   {"Hg2^{2+}", "Hg", 2, 2},
    };
    for (const Case& c : cases) {
        auto f = ParseFormula(c.text);
        ASSERT_TRUE(f.ok()) << c.text;
        EXPECT_EQ(f->charge, c.charge) << c.text;
        EXPECT_EQ(f->written, "") << c.text;
        bool found = false;
        for (const AtomCount& a : f->atoms)
            if (ElementById(a.element).symbol == std::string_view(c.symbol)) {
                EXPECT_EQ(a.count, c.count) << c.text;
                found = true;
            }
        EXPECT_TRUE(found) << c.text;
    }
}

TEST(ChemReading, IonEquationBalancesInOneGo) {
    auto eq = ParseEquation("MnO4- + Fe2+ + H+ -> Mn2+ + Fe3+ + H2O");
    ASSERT_TRUE(eq.ok()) << eq.error().message;
    const BalanceResult b = Balance(*eq);
    ASSERT_EQ(b.status, BalanceStatus::Balanced);
    EXPECT_EQ(b.coefficients, (std::vector<std::string>{"1", "5", "8", "1", "5", "4"}));
    const std::vector<std::string> notes = ReadingNotes(*eq, false);
    EXPECT_EQ(notes, (std::vector<std::string>{"MnO4- read as MnO4^-", "Fe2+ read as Fe^2+",
                                               "H+ read as H^+", "Mn2+ read as Mn^2+",
                                               "Fe3+ read as Fe^3+"}));
    // Triiodide, and charges typed after the sign or a blank.
    const struct {
        const char* equation;
        std::vector<std::string> coefficients;
    } more[] = {
        {"I2 + I- -> I3-", {"1", "1", "1"}},
        {"Fe+3 + e- -> Fe+2", {"1", "1", "1"}},
        {"Fe 3+ + Sn 2+ -> Fe 2+ + Sn 4+", {"2", "1", "2", "1"}},
        {"Ba+2 + SO4-2 -> BaSO4", {"1", "1", "1"}},
        {"Fe++ + Ce4+ -> Fe+++ + Ce3+", {"1", "1", "1", "1"}},
        {"H2 -> H2+ + e-", {"1", "1", "1"}},
    };
    for (const auto& m : more) {
        auto e = ParseEquation(m.equation);
        ASSERT_TRUE(e.ok()) << m.equation << ": " << e.error().message;
        const BalanceResult r = Balance(*e);
        ASSERT_EQ(r.status, BalanceStatus::Balanced) << m.equation << ": " << r.reason;
        EXPECT_EQ(r.coefficients, m.coefficients) << m.equation;
    }
    EXPECT_EQ(ReadingNotes(*ParseEquation("Fe+3 + e- -> Fe 2+"), false),
              (std::vector<std::string>{"Fe+3 read as Fe^3+", "Fe 2+ read as Fe^2+"}));
    // Brackets and spaces as well.
    auto bracketed = ParseEquation("Fe(3+) + e- --> Fe(2+)");
    ASSERT_TRUE(bracketed.ok()) << bracketed.error().message;
    ASSERT_EQ(bracketed->species.size(), 3u);
    EXPECT_EQ(bracketed->species[0].formula.charge, 3);
    EXPECT_EQ(bracketed->species[2].formula.charge, 2);
}

TEST(ChemReading, EveryArrowStudentsWrite) {
    struct Case {
        const char* equation;
        Arrow arrow;
    };
    const Case cases[] = {
        {"H2 + O2 -> H2O", Arrow::Forward},      {"H2 + O2 --> H2O", Arrow::Forward},
        {"H2 + O2 => H2O", Arrow::Forward},      {"H2 + O2 → H2O", Arrow::Forward},
        {"H2 + O2 ⟶ H2O", Arrow::Forward},       {"H2 + O2 ⇒ H2O", Arrow::Forward},
        {"H2 + O2 = H2O", Arrow::Equals},        {"H2 + O2 <=> H2O", Arrow::Equilibrium},
        {"H2 + O2 <-> H2O", Arrow::Equilibrium}, {"H2 + O2 ⇌ H2O", Arrow::Equilibrium},
        {"H2 + O2 ⇄ H2O", Arrow::Equilibrium},   {"H2 + O2 ↔ H2O", Arrow::Equilibrium},
        {"H2+O2-->H2O", Arrow::Forward},         {"H2+O2=>H2O", Arrow::Forward},
        {"Na+ + Cl- --> NaCl", Arrow::Forward},
    };
    for (const Case& c : cases) {
        auto eq = ParseEquation(c.equation);
        ASSERT_TRUE(eq.ok()) << c.equation << ": " << eq.error().message;
        EXPECT_EQ(eq->arrow, c.arrow) << c.equation;
        ASSERT_EQ(eq->species.size(), 3u) << c.equation;
        EXPECT_EQ(eq->species[2].side, Side::Product) << c.equation;
        EXPECT_TRUE(ContainsArrow(c.equation));
    }
    EXPECT_FALSE(ContainsArrow("CuSO4.5H2O"));
}

TEST(ChemReading, EveryFaultOfALineInOnePass) {
    auto f = ParseFormula("XxCuYy2");
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.error().column, 1);
    ASSERT_EQ(f.error().more.size(), 1u);
    EXPECT_EQ(f.error().more[0].column, 5);
    EXPECT_NE(f.error().more[0].message.find("\"Yy\""), std::string::npos);

    // Each species of an equation, with its column in the whole line.
    auto eq = ParseEquation("NaCL + Qq2 -> Xx + H2O + ");
    ASSERT_FALSE(eq.ok());
    const ChemError& e = eq.error();
    EXPECT_EQ(e.column, 4);
    EXPECT_NE(e.message.find("did you mean NaCl?"), std::string::npos) << e.message;
    ASSERT_EQ(e.more.size(), 3u);
    EXPECT_EQ(e.more[0].column, 8);
    EXPECT_NE(e.more[0].message.find("\"Qq\""), std::string::npos);
    EXPECT_EQ(e.more[1].column, 15);
    EXPECT_EQ(e.more[2].column, 26);
    EXPECT_NE(e.more[2].message.find("a product is missing"), std::string::npos);
    // A fault found in the reading of one formula does not linger into the next.
    FormulaReader reader;
    Formula out;
    ChemError error;
    EXPECT_FALSE(reader.Read("XxYy", out, error));
    EXPECT_EQ(error.more.size(), 1u);
    EXPECT_FALSE(reader.Read("Qq", out, error));
    EXPECT_EQ(error.more.size(), 0u);
}

TEST(ChemReading, CaseTyposSayWhatWasMeant) {
    struct Case {
        const char* typed;
        const char* says;
    };
    const Case cases[] = {
        {"NaCL", "unknown element symbol \"L\": did you mean NaCl?"},
        {"co2", "did you mean CO2?"},
        {"co", "did you mean Co or CO?"},
        {"h2o", "did you mean H2O?"},
        {"nacl", "did you mean NaCl?"},
        {"Ch3OH", "did you mean CH3OH?"},
        {"mgo", "did you mean MgO?"},
        {"KMNO4", "did you mean KMnO4?"},
        {"CASO4", "did you mean CaSO4?"},
    };
    for (const Case& c : cases) {
        auto f = ParseFormula(c.typed);
        ASSERT_FALSE(f.ok()) << c.typed;  // never guessed: the typo stays an error
        EXPECT_NE(f.error().message.find(c.says), std::string::npos)
            << c.typed << ": " << f.error().message;
    }
    // No casing of these letters is a formula: nothing is suggested.
    for (const char* text : {"Xx", "qq", "hello world", "Na+Cl"}) {
        auto f = ParseFormula(text);
        ASSERT_FALSE(f.ok());
        EXPECT_EQ(f.error().message.find("did you mean"), std::string::npos) << text;
    }
}

TEST(ChemReading, NamesOfSchoolSubstancesReadAsTheirFormula) {
    struct Case {
        const char* name;
        const char* formula;  // written independently of the table
    };
    const Case cases[] = {
        {"water", "H2O"},
        {"glucose", "C6H12O6"},
        {"sulfuric acid", "H2SO4"},
        {"sulphuric acid", "H2SO4"},
        {"Sulphuric  Acid", "H2SO4"},
        {"  sodium chloride ", "NaCl"},
        {"calcium carbonate", "CaCO3"},
        {"ethanol", "C2H5OH"},
        {"ammonia", "NH3"},
        {"carbon dioxide", "CO2"},
        {"aluminium oxide", "Al2O3"},
        {"iron(III) oxide", "Fe2O3"},
        {"iron (III) oxide", "Fe2O3"},
        {"copper(II) sulphate pentahydrate", "CuSO4.5H2O"},
        {"oxygen", "O2"},
    };
    for (const Case& c : cases) {
        auto named = ParseFormula(c.name);
        auto written = ParseFormula(c.formula);
        ASSERT_TRUE(named.ok()) << c.name << ": " << named.error().message;
        ASSERT_TRUE(written.ok()) << c.formula;
        ExpectSameFormula(*named, *written, c.name);
        std::string trimmed = c.name;
        trimmed.erase(0, trimmed.find_first_not_of(' '));
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        EXPECT_EQ(ReadingNote(*named, false), trimmed + " read as " + c.formula);
    }
    EXPECT_EQ(ReadingNote(*ParseFormula("glucose"), false), "glucose read as C6H12O6");
    // Names work inside equations too.
    auto eq = ParseEquation("methane + oxygen -> carbon dioxide + water");
    ASSERT_TRUE(eq.ok()) << eq.error().message;
    const BalanceResult b = Balance(*eq);
    EXPECT_EQ(b.coefficients, (std::vector<std::string>{"1", "2", "1", "2"}));
    // A typo of a formula is not a name, nor is a name with a typo.
    for (const char* text : {"co2", "watter", "sulfuric", "sodium\tchloride"})
        EXPECT_FALSE(ParseFormula(text).ok()) << text;
}

TEST(ChemReading, TheNamesTableIsWholeAndShadowsNoFormula) {
    std::set<std::string_view> names;
    for (const SubstanceName* n = SubstanceNamesBegin(); n != SubstanceNamesEnd(); ++n) {
        EXPECT_TRUE(names.insert(n->name).second) << "twice: " << n->name;
        FormulaReader reader;
        Formula out;
        ChemError error;
        // A name is never itself a formula (it would never be reached) ...
        EXPECT_FALSE(reader.ReadNotation(n->name, out, error)) << n->name;
        // ... and its formula reads as written, with no rule applied.
        ASSERT_TRUE(reader.ReadNotation(n->formula, out, error)) << n->name << ": " << n->formula;
        EXPECT_EQ(out.written, "") << n->formula;
        EXPECT_EQ(out.plain, n->formula);
        EXPECT_EQ(FormulaOfName(n->name), n->formula);
    }
    EXPECT_GE(names.size(), 150u);
}

}  // namespace
