// The whole table of substance names, weighed against formulas worked out
// here independently: every salt composed from the charges of its ions (so
// it is neutral), every other name from a list written by hand.  A formula
// planted wrong in the table fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>
#include <string>

#include "chem/formula.h"
#include "chem/substance_names.h"

using namespace portalix::chem;

namespace {

struct Ion {
    const char* name;
    const char* formula;
    int charge;
};

// Cations by the names used in salt names; an unnumbered copper, iron and
// lead salt is the usual one (copper sulfate CuSO4, iron sulfide FeS).
const Ion kCations[] = {
    {"hydrogen", "H", 1},       {"lithium", "Li", 1},      {"sodium", "Na", 1},
    {"potassium", "K", 1},      {"ammonium", "NH4", 1},    {"silver", "Ag", 1},
    {"magnesium", "Mg", 2},     {"calcium", "Ca", 2},      {"barium", "Ba", 2},
    {"zinc", "Zn", 2},          {"copper(i)", "Cu", 1},    {"copper(ii)", "Cu", 2},
    {"copper", "Cu", 2},        {"cuprous", "Cu", 1},      {"cupric", "Cu", 2},
    {"iron(ii)", "Fe", 2},      {"iron(iii)", "Fe", 3},    {"iron", "Fe", 2},
    {"ferrous", "Fe", 2},       {"ferric", "Fe", 3},       {"lead(ii)", "Pb", 2},
    {"lead(iv)", "Pb", 4},      {"lead", "Pb", 2},         {"aluminum", "Al", 3},
    {"manganese(iv)", "Mn", 4}, {"titanium(iv)", "Ti", 4}, {"chromium(iii)", "Cr", 3},
    {"mercury(ii)", "Hg", 2},
};

const Ion kAnions[] = {
    {"chloride", "Cl", -1},
    {"bromide", "Br", -1},
    {"iodide", "I", -1},
    {"fluoride", "F", -1},
    {"oxide", "O", -2},
    {"peroxide", "O2", -2},
    {"hydride", "H", -1},
    {"sulfide", "S", -2},
    {"hydroxide", "OH", -1},
    {"carbonate", "CO3", -2},
    {"hydrogencarbonate", "HCO3", -1},
    {"hydrogen carbonate", "HCO3", -1},
    {"bicarbonate", "HCO3", -1},
    {"sulfate", "SO4", -2},
    {"sulfite", "SO3", -2},
    {"nitrate", "NO3", -1},
    {"nitrite", "NO2", -1},
    {"phosphate", "PO4", -3},
    {"thiosulfate", "S2O3", -2},
    {"chlorate", "ClO3", -1},
    {"hypochlorite", "ClO", -1},
    {"iodate", "IO3", -1},
    {"cyanide", "CN", -1},
    {"ethanoate", "C2H3O2", -1},
    {"acetate", "C2H3O2", -1},
    {"permanganate", "MnO4", -1},
    {"manganate(vii)", "MnO4", -1},
    {"dichromate", "Cr2O7", -2},
    {"dichromate(vi)", "Cr2O7", -2},
    {"carbide", "C2", -2},
};

// Waters of crystallisation by the name's prefix.
const struct {
    const char* suffix;
    int waters;
} kHydrates[] = {{" pentahydrate", 5}, {" heptahydrate", 7}, {" decahydrate", 10}};

// Every other name, each formula written out by hand.
const struct {
    const char* name;
    const char* formula;
} kByHand[] = {
    // Elements by other names, or not as their atoms
    {"ozone", "O3"},
    {"graphite", "C"},
    {"diamond", "C"},
    // Molecules of the non-metals
    {"water", "H2O"},
    {"heavy water", "D2O"},
    {"hydrogen peroxide", "H2O2"},
    {"ammonia", "NH3"},
    {"hydrazine", "N2H4"},
    {"carbon dioxide", "CO2"},
    {"carbon monoxide", "CO"},
    {"sulfur dioxide", "SO2"},
    {"sulfur trioxide", "SO3"},
    {"nitrogen monoxide", "NO"},
    {"nitric oxide", "NO"},
    {"nitrogen dioxide", "NO2"},
    {"dinitrogen monoxide", "N2O"},
    {"nitrous oxide", "N2O"},
    {"dinitrogen tetroxide", "N2O4"},
    {"silicon dioxide", "SiO2"},
    {"silica", "SiO2"},
    {"phosphorus(v) oxide", "P4O10"},
    {"sulfur hexafluoride", "SF6"},
    {"boron trifluoride", "BF3"},
    {"hydrogen cyanide", "HCN"},
    // Acids
    {"hydrochloric acid", "HCl"},
    {"hydrobromic acid", "HBr"},
    {"hydrofluoric acid", "HF"},
    {"sulfuric acid", "H2SO4"},
    {"sulfurous acid", "H2SO3"},
    {"nitric acid", "HNO3"},
    {"nitrous acid", "HNO2"},
    {"phosphoric acid", "H3PO4"},
    {"carbonic acid", "H2CO3"},
    // Salts and oxides by other names
    {"magnetite", "Fe3O4"},
    {"copper oxide", "CuO"},
    {"alumina", "Al2O3"},
    {"quicklime", "CaO"},
    {"slaked lime", "Ca(OH)2"},
    {"limestone", "CaCO3"},
    {"chalk", "CaCO3"},
    {"marble", "CaCO3"},
    {"manganese dioxide", "MnO2"},
    {"titanium dioxide", "TiO2"},
    {"table salt", "NaCl"},
    {"common salt", "NaCl"},
    {"baking soda", "NaHCO3"},
    {"caustic soda", "NaOH"},
    {"caustic potash", "KOH"},
    {"washing soda", "Na2CO3.10H2O"},
    {"epsom salt", "MgSO4.7H2O"},
    {"gypsum", "CaSO4.2H2O"},
    {"hydrated copper(ii) sulfate", "CuSO4.5H2O"},
    {"hydrated copper sulfate", "CuSO4.5H2O"},
    {"anhydrous copper(ii) sulfate", "CuSO4"},
    {"anhydrous copper sulfate", "CuSO4"},
    // Carbon compounds
    {"methane", "CH4"},
    {"ethane", "C2H6"},
    {"propane", "C3H8"},
    {"butane", "C4H10"},
    {"pentane", "C5H12"},
    {"hexane", "C6H14"},
    {"heptane", "C7H16"},
    {"octane", "C8H18"},
    {"cyclohexane", "C6H12"},
    {"ethene", "C2H4"},
    {"ethylene", "C2H4"},
    {"propene", "C3H6"},
    {"ethyne", "C2H2"},
    {"acetylene", "C2H2"},
    {"benzene", "C6H6"},
    {"methanol", "CH4O"},
    {"ethanol", "C2H6O"},
    {"propan-1-ol", "C3H8O"},
    {"propanol", "C3H8O"},
    {"propan-2-ol", "C3H8O"},
    {"2-propanol", "C3H8O"},
    {"isopropanol", "C3H8O"},
    {"isopropyl alcohol", "C3H8O"},
    {"butan-1-ol", "C4H10O"},
    {"butanol", "C4H10O"},
    {"glycerol", "C3H8O3"},
    {"phenol", "C6H6O"},
    {"methanal", "CH2O"},
    {"formaldehyde", "CH2O"},
    {"ethanal", "C2H4O"},
    {"acetaldehyde", "C2H4O"},
    {"propanone", "C3H6O"},
    {"acetone", "C3H6O"},
    {"methanoic acid", "CH2O2"},
    {"formic acid", "CH2O2"},
    {"ethanoic acid", "C2H4O2"},
    {"acetic acid", "C2H4O2"},
    {"propanoic acid", "C3H6O2"},
    {"ethanedioic acid", "C2H2O4"},
    {"oxalic acid", "C2H2O4"},
    {"citric acid", "C6H8O7"},
    {"lactic acid", "C3H6O3"},
    {"ethyl ethanoate", "C4H8O2"},
    {"ethyl acetate", "C4H8O2"},
    {"chloromethane", "CH3Cl"},
    {"dichloromethane", "CH2Cl2"},
    {"trichloromethane", "CHCl3"},
    {"chloroform", "CHCl3"},
    {"tetrachloromethane", "CCl4"},
    {"carbon tetrachloride", "CCl4"},
    {"chloroethene", "C2H3Cl"},
    {"urea", "CH4N2O"},
    {"glucose", "C6H12O6"},
    {"fructose", "C6H12O6"},
    {"sucrose", "C12H22O11"},
    {"aspirin", "C9H8O4"},
    {"caffeine", "C8H10N4O2"},
    {"paracetamol", "C8H9NO2"},
    {"glycine", "C2H5NO2"},
};

// "Fe2(SO4)3": `count` of `ion`, bracketed when it has more than one symbol.
std::string Times(const char* ion, int count) {
    if (count == 1) return ion;
    int capitals = 0;
    for (const char* c = ion; *c; ++c) capitals += *c >= 'A' && *c <= 'Z';
    const bool group =
        capitals > 1 || std::string(ion).find_first_of("0123456789") != std::string::npos;
    return (group ? "(" + std::string(ion) + ")" : std::string(ion)) + std::to_string(count);
}

// The neutral salt of the cation and anion `name` is made of, with any
// waters its name gives; none when the name is no such salt.
std::optional<std::string> ComposedSalt(std::string name) {
    std::string waters;
    for (const auto& h : kHydrates) {
        const std::string suffix = h.suffix;
        if (name.size() > suffix.size() && name.ends_with(suffix)) {
            name.resize(name.size() - suffix.size());
            waters = "." + std::to_string(h.waters) + "H2O";
        }
    }
    for (const Ion& cation : kCations)
        for (const Ion& anion : kAnions) {
            if (name != std::string(cation.name) + " " + anion.name) continue;
            const int common = std::gcd(cation.charge, -anion.charge);
            return Times(cation.formula, -anion.charge / common) +
                   Times(anion.formula, cation.charge / common) + waters;
        }
    return std::nullopt;
}

constexpr std::string_view kDiatomic[] = {"H", "N", "O", "F", "Cl", "Br", "I"};

// An element by the element table's own name, as found: the diatomic
// gases and halogens as molecules, the others as atoms.
std::optional<std::string> ElementAsFound(const std::string& name) {
    for (const Element& e : Elements()) {
        std::string own;
        for (char c : e.name) own += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (own == "aluminium") own = "aluminum";
        if (own == "caesium") own = "cesium";
        if (e.symbol.empty() || own != name) continue;
        const bool diatomic =
            std::find(std::begin(kDiatomic), std::end(kDiatomic), e.symbol) != std::end(kDiatomic);
        return std::string(e.symbol) + (diatomic ? "2" : "");
    }
    return std::nullopt;
}

std::optional<std::string> IndependentFormula(const std::string& name) {
    for (const auto& entry : kByHand)
        if (name == entry.name) return entry.formula;
    if (auto element = ElementAsFound(name)) return element;
    return ComposedSalt(name);
}

// Empty when `formula` has the same atoms as `expected` and no charge;
// otherwise what differs.
std::string Mismatch(std::string_view name, std::string_view formula, const std::string& expected) {
    auto table = ParseFormula(formula);
    auto mine = ParseFormula(expected);
    if (!table || !mine) return std::string(name) + ": a formula does not read";
    if (table->charge != 0) return std::string(name) + ": " + table->plain + " is charged";
    if (HillText(*table) != HillText(*mine))
        return std::string(name) + ": the table says " + std::string(formula) + " (" +
               HillText(*table) + "), independently " + expected + " (" + HillText(*mine) + ")";
    return {};
}

TEST(ChemNames, EveryNameHasTheFormulaWorkedOutIndependently) {
    int salts = 0;
    for (const SubstanceName* n = SubstanceNamesBegin(); n != SubstanceNamesEnd(); ++n) {
        const std::string name(n->name);
        const auto expected = IndependentFormula(name);
        ASSERT_TRUE(expected.has_value()) << "no independent formula for \"" << name << "\"";
        salts += ComposedSalt(name).has_value();
        EXPECT_EQ(Mismatch(n->name, n->formula, *expected), "");
    }
    // The composition covers the salts, not a handful of them.
    EXPECT_GE(salts, 120);
}

TEST(ChemNames, APlantedWrongFormulaIsCaught) {
    // Wrong by a bracket, a count, a swapped charge and an extra water.
    const struct {
        const char* name;
        const char* wrong;
    } planted[] = {{"ammonium carbonate", "NH4CO3"},
                   {"iron(iii) sulfate", "Fe3(SO4)2"},
                   {"aluminum sulfate", "Al2SO4"},
                   {"calcium phosphate", "Ca2(PO4)3"},
                   {"copper(ii) sulfate pentahydrate", "CuSO4.6H2O"},
                   {"sodium sulfite", "Na2SO4"},
                   {"ethanol", "C2H5OH2"}};
    for (const auto& p : planted) {
        const auto expected = IndependentFormula(p.name);
        ASSERT_TRUE(expected.has_value()) << p.name;
        EXPECT_NE(Mismatch(p.name, p.wrong, *expected), "") << p.name;
    }
    // The salts a course meets, by hand as well as composed.
    EXPECT_EQ(ComposedSalt("ammonium carbonate"), "(NH4)2CO3");
    EXPECT_EQ(ComposedSalt("iron(iii) sulfate"), "Fe2(SO4)3");
    EXPECT_EQ(ComposedSalt("calcium phosphate"), "Ca3(PO4)2");
    EXPECT_EQ(ComposedSalt("copper(ii) sulfate pentahydrate"), "CuSO4.5H2O");
}

// The names the issue of the course raised, as a student types them.
TEST(ChemNames, SpellingsStudentsUse) {
    const struct {
        const char* typed;
        const char* formula;  // by hand
    } cases[] = {
        {"iron(III) sulfate", "Fe2(SO4)3"},
        {"iron(III) sulphate", "Fe2(SO4)3"},
        {"sodium sulfite", "Na2SO3"},
        {"sodium sulphite", "Na2SO3"},
        {"sodium nitrite", "NaNO2"},
        {"potassium iodate", "KIO3"},
        {"propan-2-ol", "C3H8O"},
        {"copper(II) sulfate pentahydrate", "CuSO4.5H2O"},
        {"hydrated copper(II) sulfate", "CuSO4.5H2O"},
        {"ferrous sulfate", "FeSO4"},
        {"ferric chloride", "FeCl3"},
        {"Ferric Oxide", "Fe2O3"},
        {"cupric oxide", "CuO"},
        {"cuprous oxide", "Cu2O"},
        {"ammonium carbonate", "(NH4)2CO3"},
    };
    for (const auto& c : cases) {
        auto named = ParseFormula(c.typed);
        ASSERT_TRUE(named.ok()) << c.typed << ": " << named.error().message;
        EXPECT_EQ(HillText(*named), HillText(*ParseFormula(c.formula))) << c.typed;
        EXPECT_EQ(named->written, c.typed);
    }
}

// Words that are no known name are said to be so, at the first of them,
// with no advice about capital letters and no odd casing offered; a
// formula typed in the wrong case is still advised on.
TEST(ChemNames, WordsThatAreNoNameAreAnUnknownName) {
    const struct {
        const char* typed;
        const char* says;  // the whole message
        int column;
    } cases[] = {
        {"brine", "unknown substance name \"brine\"", 1},
        {"Brine", "unknown substance name \"Brine\"", 1},
        {"watter", "unknown substance name \"watter\"", 1},
        {"  hello world", "unknown substance name \"hello world\"", 3},
        {"sodium chloridee", "unknown substance name \"sodium chloridee\"", 1},
        {"iron(III) sulphide", "unknown substance name \"iron(III) sulphide\"", 1},
        {"butan-2-ol", "unknown substance name \"butan-2-ol\"", 1},
        {"1,2-dibromoethane", "unknown substance name \"1,2-dibromoethane\"", 1},
        {"co2",
         "\"c\" cannot begin an element symbol (symbols begin with a capital letter): did "
         "you mean CO2?",
         1},
        {"nacl",
         "\"n\" cannot begin an element symbol (symbols begin with a capital letter): did "
         "you mean NaCl?",
         1},
        {"NaCL", "unknown element symbol \"L\": did you mean NaCl?", 4},
        {"Xx", "unknown element symbol \"Xx\"", 1},
    };
    for (const auto& c : cases) {
        auto f = ParseFormula(c.typed);
        ASSERT_FALSE(f.ok()) << c.typed;
        EXPECT_EQ(f.error().message, c.says) << c.typed;
        EXPECT_EQ(f.error().column, c.column) << c.typed;
    }
    for (const char* word : {"brine", "hello", "Brine", "sodium chloridee", "coffee"})
        EXPECT_EQ(ParseFormula(word).error().message.find("did you mean"), std::string::npos)
            << word;
}

}  // namespace
