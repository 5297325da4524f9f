/*
 * Keeps a fixed table of polyatomic ions and neutral ligands with the states of their atoms, and
 * finds the entries that match a group of atoms. The rows are plain literals; BuildTable reads
 * each row's notation with the formula reader, so atoms and charge follow from the text while the
 * states are copied from the row. KnownIons builds the table once and shares it, and FindIons
 * searches it by comparing atom lists position by position. Callers therefore have to pass atoms
 * sorted as SortedAtoms does, with each element listed once.
 */
#include "chem/oxidation_ions.h"

#include <algorithm>

namespace portalix::chem {

namespace {

// Atoms of one element that share a state. The fraction is the state of each atom, not of the
// group: {"S", 4, 5, 2} means four S at +5/2, together +10, which with six O at -2 (-12) gives the
// charge -2 of S4O6^2-. BuildTable does not add these up, so a new row has to balance by itself.
struct SiteRow {
    const char* symbol;
    int atoms;
    int numerator;
    int denominator;
    const char* where;
};

struct Row {
    // BuildTable takes the atoms and the charge from this text, and kWritings refers to a row by
    // the same spelling.
    const char* plain;
    const char* name;
    // Entries left out are zero-initialised, and their null symbol ends the list in BuildTable.
    // Ethanoate fills all four, so an ion with more places needs a larger array.
    SiteRow sites[4];
    bool pairOfAtoms;
    const char* note;
};

// The states every textbook gives these ions (Housecroft & Sharpe,
// Inorganic Chemistry; Atkins, Chemical Principles).  Where the atoms of
// one element are not alike and books differ on each one's state, the
// average is given with a note saying so.
constexpr Row kRows[] = {
    {"SO4^2-", "sulfate", {{"S", 1, 6, 1, ""}, {"O", 4, -2, 1, ""}}, false, ""},
    {"HSO4^-",
     "hydrogensulfate",
     {{"H", 1, 1, 1, ""}, {"S", 1, 6, 1, ""}, {"O", 4, -2, 1, ""}},
     false,
     ""},
    {"SO3^2-", "sulfite", {{"S", 1, 4, 1, ""}, {"O", 3, -2, 1, ""}}, false, ""},
    {"HSO3^-",
     "hydrogensulfite",
     {{"H", 1, 1, 1, ""}, {"S", 1, 4, 1, ""}, {"O", 3, -2, 1, ""}},
     false,
     ""},
    {"S2O3^2-",
     "thiosulfate",
     {{"S", 2, 2, 1, ""}, {"O", 3, -2, 1, ""}},
     false,
     "S +2 in thiosulfate is an average: its two S atoms are not alike (one is bonded to the "
     "three O, the other only to S)"},
    {"S4O6^2-",
     "tetrathionate",
     {{"S", 4, 5, 2, ""}, {"O", 6, -2, 1, ""}},
     false,
     "S +5/2 in tetrathionate is an average: its two inner S atoms are bonded only to S, the "
     "two outer ones to O"},
    {"S2O8^2-",
     "peroxodisulfate",
     {{"S", 2, 6, 1, ""}, {"O", 6, -2, 1, ""}, {"O", 2, -1, 1, "peroxide O-O"}},
     false,
     ""},
    {"SO5^2-",
     "peroxomonosulfate",
     {{"S", 1, 6, 1, ""}, {"O", 3, -2, 1, ""}, {"O", 2, -1, 1, "peroxide O-O"}},
     false,
     ""},
    {"HSO5^-",
     "hydrogenperoxomonosulfate",
     {{"H", 1, 1, 1, ""}, {"S", 1, 6, 1, ""}, {"O", 3, -2, 1, ""}, {"O", 2, -1, 1, "peroxide O-O"}},
     false,
     ""},
    {"NO3^-", "nitrate", {{"N", 1, 5, 1, ""}, {"O", 3, -2, 1, ""}}, false, ""},
    {"NO2^-", "nitrite", {{"N", 1, 3, 1, ""}, {"O", 2, -2, 1, ""}}, false, ""},
    {"CO3^2-", "carbonate", {{"C", 1, 4, 1, ""}, {"O", 3, -2, 1, ""}}, false, ""},
    {"HCO3^-",
     "hydrogencarbonate",
     {{"H", 1, 1, 1, ""}, {"C", 1, 4, 1, ""}, {"O", 3, -2, 1, ""}},
     false,
     ""},
    {"PO4^3-", "phosphate", {{"P", 1, 5, 1, ""}, {"O", 4, -2, 1, ""}}, false, ""},
    {"HPO4^2-",
     "hydrogenphosphate",
     {{"H", 1, 1, 1, ""}, {"P", 1, 5, 1, ""}, {"O", 4, -2, 1, ""}},
     false,
     ""},
    {"H2PO4^-",
     "dihydrogenphosphate",
     {{"H", 2, 1, 1, ""}, {"P", 1, 5, 1, ""}, {"O", 4, -2, 1, ""}},
     false,
     ""},
    {"OH^-", "hydroxide", {{"O", 1, -2, 1, ""}, {"H", 1, 1, 1, ""}}, false, ""},
    {"CN^-", "cyanide", {{"C", 1, 2, 1, ""}, {"N", 1, -3, 1, ""}}, false, ""},
    {"SCN^-",
     "thiocyanate",
     {{"S", 1, -2, 1, ""}, {"C", 1, 4, 1, ""}, {"N", 1, -3, 1, ""}},
     false,
     ""},
    {"MnO4^-", "permanganate", {{"Mn", 1, 7, 1, ""}, {"O", 4, -2, 1, ""}}, false, ""},
    {"MnO4^2-", "manganate", {{"Mn", 1, 6, 1, ""}, {"O", 4, -2, 1, ""}}, false, ""},
    {"CrO4^2-", "chromate", {{"Cr", 1, 6, 1, ""}, {"O", 4, -2, 1, ""}}, false, ""},
    {"Cr2O7^2-", "dichromate", {{"Cr", 2, 6, 1, ""}, {"O", 7, -2, 1, ""}}, false, ""},
    {"NH4^+", "ammonium", {{"N", 1, -3, 1, ""}, {"H", 4, 1, 1, ""}}, false, ""},
    {"H3O^+", "oxonium", {{"H", 3, 1, 1, ""}, {"O", 1, -2, 1, ""}}, false, ""},
    {"CH3COO^-",
     "ethanoate",
     {{"C", 1, -3, 1, "CH3"}, {"H", 3, 1, 1, ""}, {"C", 1, 3, 1, "COO"}, {"O", 2, -2, 1, ""}},
     false,
     ""},
    {"HCOO^-",
     "methanoate",
     {{"H", 1, 1, 1, ""}, {"C", 1, 2, 1, ""}, {"O", 2, -2, 1, ""}},
     false,
     ""},
    {"C2O4^2-", "ethanedioate (oxalate)", {{"C", 2, 3, 1, ""}, {"O", 4, -2, 1, ""}}, false, ""},
    {"ClO^-", "chlorate(I)", {{"Cl", 1, 1, 1, ""}, {"O", 1, -2, 1, ""}}, false, ""},
    {"ClO2^-", "chlorite", {{"Cl", 1, 3, 1, ""}, {"O", 2, -2, 1, ""}}, false, ""},
    {"ClO3^-", "chlorate", {{"Cl", 1, 5, 1, ""}, {"O", 3, -2, 1, ""}}, false, ""},
    {"ClO4^-", "perchlorate", {{"Cl", 1, 7, 1, ""}, {"O", 4, -2, 1, ""}}, false, ""},
    {"BrO3^-", "bromate", {{"Br", 1, 5, 1, ""}, {"O", 3, -2, 1, ""}}, false, ""},
    {"IO3^-", "iodate", {{"I", 1, 5, 1, ""}, {"O", 3, -2, 1, ""}}, false, ""},
    {"IO4^-", "periodate", {{"I", 1, 7, 1, ""}, {"O", 4, -2, 1, ""}}, false, ""},
    {"SiO3^2-", "silicate", {{"Si", 1, 4, 1, ""}, {"O", 3, -2, 1, ""}}, false, ""},
    {"BH4^-",
     "tetrahydridoborate",
     {{"B", 1, 3, 1, ""}, {"H", 4, -1, 1, ""}},
     false,
     "H is -1 in BH4^-: B is less electronegative than H"},
    {"N3^-",
     "azide",
     {{"N", 3, -1, 3, ""}},
     false,
     "N -1/3 in azide is an average: its middle N atom is not like the two ends"},
    {"I3^-",
     "triiodide",
     {{"I", 3, -1, 3, ""}},
     false,
     "I -1/3 in triiodide is an average: its middle I atom is not like the two ends"},
    {"O2^2-", "peroxide", {{"O", 2, -1, 1, "peroxide O-O"}}, true, ""},
    {"O2^-",
     "superoxide",
     {{"O", 2, -1, 2, ""}},
     true,
     "O -1/2 in superoxide O2^-: the two O atoms are alike, each -1/2"},
    {"S2^2-", "disulfide", {{"S", 2, -1, 1, "disulfide S-S"}}, true, ""},
    {"C2^2-", "dicarbide", {{"C", 2, -1, 1, ""}}, true, ""},
    // Neutral molecules met as ligands and as water of crystallisation.
    {"H2O", "water", {{"H", 2, 1, 1, ""}, {"O", 1, -2, 1, ""}}, false, ""},
    {"NH3", "ammonia", {{"N", 1, -3, 1, ""}, {"H", 3, 1, 1, ""}}, false, ""},
    {"CO", "carbon monoxide", {{"C", 1, 2, 1, ""}, {"O", 1, -2, 1, ""}}, false, ""},
};

// The organic ions and how they may be written.
struct Writings {
    // Has to equal a row's plain text exactly; otherwise the row gets no writings and FindIons
    // would accept its atoms in any spelling.
    const char* plain;
    const char* forms[2];
};
constexpr Writings kWritings[] = {
    {"CH3COO^-", {"CH3COO", "CH3CO2"}},
    {"HCOO^-", {"HCOO", "HCO2"}},
};

std::vector<KnownIon> BuildTable() {
    std::vector<KnownIon> table;
    FormulaReader reader;
    for (const Row& row : kRows) {
        Formula formula;
        ChemError error;
        if (!reader.ReadNotation(row.plain, formula, error)) continue;  // never: the rows are read
        KnownIon ion;
        ion.plain = formula.plain;
        ion.name = row.name;
        ion.charge = formula.charge;
        // FindIons compares by index, so both sides need the same order.
        ion.atoms = SortedAtoms(formula.atoms);
        ion.pairOfAtoms = row.pairOfAtoms;
        ion.note = row.note;
        // Rows without an entry here keep an empty list, which FindIons takes as no condition on
        // the spelling.
        for (const Writings& w : kWritings)
            if (std::string_view(w.plain) == row.plain) ion.writings = {w.forms[0], w.forms[1]};
        for (const SiteRow& s : row.sites) {
            if (!s.symbol) break;
            const Element* e = FindElement(s.symbol);
            if (!e) continue;
            // The place text is a view of a string literal, which lives as long as the program, so
            // nothing has to own it.
            ion.sites.push_back({e->id, s.atoms, s.numerator, s.denominator, s.where});
        }
        table.push_back(std::move(ion));
    }
    return table;
}

}  // namespace

std::span<const KnownIon> KnownIons() {
    // Built on the first call; the initialisation of a local static is thread-safe. The vector is
    // not changed afterwards, so the pointers FindIons returns stay valid.
    static const std::vector<KnownIon> table = BuildTable();
    return table;
}

// Works on its own copy, so the caller's list keeps its order. Equal elements are not merged here;
// their counts have to be summed before.
std::vector<AtomCount> SortedAtoms(std::vector<AtomCount> atoms) {
    std::sort(atoms.begin(), atoms.end(),
              [](const AtomCount& a, const AtomCount& b) { return a.element < b.element; });
    return atoms;
}

// Returns the matches in table order, or an empty list. Without a charge several entries can
// match: Mn 1 with O 4 finds both MnO4^- and MnO4^2-, and a charge of -1 leaves only the first.
std::vector<const KnownIon*> FindIons(const std::vector<AtomCount>& atoms, std::string_view written,
                                      std::optional<int> charge) {
    std::vector<const KnownIon*> found;
    for (const KnownIon& ion : KnownIons()) {
        // Tests whether a charge was given, not whether it is nonzero: a given 0 leaves only the
        // neutral entries.
        if (charge && ion.charge != *charge) continue;
        // The whole text has to match: HCO2 is taken as methanoate, CHO2 is not, though its atoms
        // are the same.
        if (!ion.writings.empty() &&
            std::find(ion.writings.begin(), ion.writings.end(), written) == ion.writings.end())
            continue;
        // Equal sizes keep the index below inside both lists.
        if (ion.atoms.size() != atoms.size()) continue;
        bool same = true;
        for (size_t i = 0; i < atoms.size() && same; ++i)
            same = ion.atoms[i].element == atoms[i].element && ion.atoms[i].count == atoms[i].count;
        if (same) found.push_back(&ion);
    }
    return found;
}

}  // namespace portalix::chem
