// The element table and formula reading against an independent oracle:
// Debian's python3-periodictable (run through /usr/bin/python3).  Its
// weights follow an older IUPAC table, so masses are compared within the
// difference between its weights and ours; counts must agree exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chem/formula.h"

using namespace portalix::chem;

namespace {

// Runs the oracle over `formulas` (its own syntax); one output line each:
// "symbol count weight ..." for every element.
std::vector<std::string> AskOracle(const std::vector<std::string>& formulas) {
    std::string command =
        "/usr/bin/python3 -c '"
        "import sys, periodictable as pt\n"
        "for text in sys.argv[1:]:\n"
        "    f = pt.formula(text)\n"
        "    print(\" \".join(\"%s %d %r\" % ({\"H[2]\": \"D\", \"H[3]\": \"T\"}.get(str(a), "
        "str(a)), n, a.mass)"
        " for a, n in f.atoms.items()))\n"
        "'";
    for (const std::string& f : formulas) command += " '" + f + "'";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    char buffer[4096];
    std::string line;
    while (fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
    }
    pclose(pipe);
    return lines;
}

// Our syntax in the oracle's: every bracket is "(", joins are "+", and the
// hydrogen isotopes are H[2] and H[3].
std::string OracleSyntax(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '[' || c == '{') {
            out += '(';
        } else if (c == ']' || c == '}') {
            out += ')';
        } else if (c == '.' || c == '*') {
            out += '+';
        } else if (c == 'D' && (i + 1 == text.size() || !std::islower(text[i + 1]))) {
            out += "H[2]";
        } else if (c == 'T' && (i + 1 == text.size() || !std::islower(text[i + 1]))) {
            out += "H[3]";
        } else {
            out += c;
        }
    }
    return out;
}

// `text` read by us has the counts of the oracle's answer, and its mass
// within the difference between the two weight tables.
void ExpectOracleAgrees(const std::string& text, const std::string& answer) {
    auto ours = ParseFormula(text);
    ASSERT_TRUE(ours.ok()) << text << ": " << ours.error().message;
    std::map<std::string, int64_t> expected;
    double theirMass = 0, tolerance = 1e-9;
    std::istringstream in(answer);
    std::string symbol;
    int64_t count;
    double weight;
    while (in >> symbol >> count >> weight) {
        expected[symbol] += count;
        theirMass += static_cast<double>(count) * weight;
        const Element* element = FindElement(symbol);
        ASSERT_NE(element, nullptr) << symbol;
        tolerance += static_cast<double>(count) * std::fabs(element->weight - weight);
    }
    std::map<std::string, int64_t> counted;
    for (const AtomCount& atom : ours->atoms)
        counted[std::string(ElementById(atom.element).symbol)] = atom.count;
    EXPECT_EQ(counted, expected) << text;
    EXPECT_NEAR(ours->mass, theirMass, tolerance) << text;
}

TEST(ChemOracle, FormulaCountsAndMasses) {
    const std::vector<std::string> formulas = {
        "H2O",
        "CO2",
        "C6H12O6",
        "CH3COOH",
        "Ca(OH)2",
        "K4[Fe(CN)6]",
        "CuSO4.5H2O",
        "Na2CO3*10H2O",
        "2CaSO4.H2O",
        "Mg3(PO4)2",
        "Al2(SO4)3.18H2O",
        "(NH4)2SO4",
        "KAl(SO4)2.12H2O",
        "C8H10N4O2",
        "[Co(NH3)6]Cl3",
        "{[(CH3)3Si]2N}2Zn",
        "UO2(NO3)2.6H2O",
        "D2O",
        "HTO",
        "CDCl3",
        "C60",
        "Ca10(PO4)6(OH)2",
        "XeF4",
        "3H2SO4",
        "(((CH2)2)3)4",
        "TcO2",
        "PuO2",
        "Og",
        "Fe2(SO4)3",
        "C12H22O11",
        "Pb(C2H5)4",
        "LiAlH4",
        "ZrSiO4",
        "GdCl3.6H2O",
        "Lu2O3",
    };
    std::vector<std::string> asked;
    for (const std::string& f : formulas) asked.push_back(OracleSyntax(f));
    std::vector<std::string> answers = AskOracle(asked);
    ASSERT_EQ(answers.size(), formulas.size())
        << "python3-periodictable did not answer (is it installed?)";
    for (size_t i = 0; i < formulas.size(); ++i) ExpectOracleAgrees(formulas[i], answers[i]);
}

// Names of school substances read as the formula the oracle weighs for the
// same substance, written here in the oracle's own syntax.
TEST(ChemOracle, NamesOfSubstancesWeighAsTheirFormulas) {
    const std::vector<std::pair<std::string, std::string>> names = {
        {"glucose", "C6H12O6"},
        {"sulphuric acid", "H2SO4"},
        {"calcium carbonate", "CaCO3"},
        {"ethanol", "C2H6O"},
        {"ammonia", "NH3"},
        {"carbon dioxide", "CO2"},
        {"copper(II) sulfate pentahydrate", "CuSO4+5H2O"},
        {"washing soda", "Na2CO3+10H2O"},
        {"urea", "CH4N2O"},
        {"aspirin", "C9H8O4"},
        {"ammonium sulfate", "N2H8SO4"},
        {"aluminium sulfate", "Al2S3O12"},
        {"ethyl ethanoate", "C4H8O2"},
        {"potassium dichromate", "K2Cr2O7"},
        {"iron(III) oxide", "Fe2O3"},
    };
    std::vector<std::string> asked;
    for (const auto& [name, formula] : names) asked.push_back(formula);
    const std::vector<std::string> answers = AskOracle(asked);
    ASSERT_EQ(answers.size(), names.size()) << "python3-periodictable did not answer";
    for (size_t i = 0; i < names.size(); ++i) ExpectOracleAgrees(names[i].first, answers[i]);
}

TEST(ChemOracle, ElementTableAgreesWithTheOlderWeights) {
    std::string command =
        "/usr/bin/python3 -c 'import periodictable as pt\n"
        "for e in pt.elements:\n"
        "    print(e.number, e.symbol, e.name, repr(e.mass))'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    int seen = 0;
    int number;
    char symbol[8], name[32];
    double weight;
    while (fscanf(pipe, "%d %7s %31s %lf", &number, symbol, name, &weight) == 4) {
        if (number == 0) continue;  // its neutron
        ++seen;
        const Element* e = FindElement(symbol);
        ASSERT_NE(e, nullptr) << symbol;
        EXPECT_EQ(e->atomicNumber, number) << symbol;
        EXPECT_EQ(e->id, number) << symbol;
        std::string ours(e->name);
        for (char& c : ours) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::map<std::string, std::string> spelling = {{"aluminium", "aluminum"},
                                                             {"caesium", "cesium"}};
        auto respelt = spelling.find(ours);
        EXPECT_EQ(respelt == spelling.end() ? ours : respelt->second, name) << symbol;
        // The weights moved by at most 0.03 between the tables (Zn 65.409 -> 65.38);
        // mass numbers of the elements without a standard weight are not compared.
        if (!e->estimated) {
            EXPECT_NEAR(e->weight, weight, 0.03) << symbol;
        }
    }
    pclose(pipe);
    EXPECT_EQ(seen, 118);
}

}  // namespace
