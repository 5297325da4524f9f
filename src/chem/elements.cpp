#include "chem/elements.h"

#include <array>

namespace portalix::chem {

namespace {

// Weights: IUPAC CIAAW abridged standard atomic weights, the 2021 table
// (T. Prohaska et al., Pure Appl. Chem. 94 (2022) 573-600), with the 2024
// revision of zirconium (91.222 +- 0.003; gadolinium's 157.249 and
// lutetium's 174.96669 abridge to the unchanged 157.25 and 174.97).  Where
// the standard weight is an interval the table's conventional value is used
// (H, Li, B, C, N, O, Mg, Si, S, Cl, Br, Tl; Ar and Pb as abridged).
//
// Elements without a standard atomic weight (marked `estimated`) carry the
// mass number of their longest-lived known isotope, as periodic tables print
// it in brackets (NUBASE2020 half-lives; technetium as 98, the value tables
// use although 97Tc and 98Tc are within each other's uncertainty).
//
// D and T: the atomic masses of 2H and 3H (AME2020).
//
// The decimals field is the number of decimals each value is given to.
//
// The school table (weight_table.h, balornix --table school) is this one
// rounded half up to one decimal from the decimal values below, as school
// books and examination data sheets print relative atomic masses (H 1.0,
// C 12.0, O 16.0, Ca 40.1, Cl 35.5, Cu 63.5); mass numbers stay whole.
constexpr Element kTable[] = {
    {0, 0, "", "", 0, 0, false},
    {1, 1, "H", "Hydrogen", 1.008, 3, false},
    {2, 2, "He", "Helium", 4.0026, 4, false},
    {3, 3, "Li", "Lithium", 6.94, 2, false},
    {4, 4, "Be", "Beryllium", 9.0122, 4, false},
    {5, 5, "B", "Boron", 10.81, 2, false},
    {6, 6, "C", "Carbon", 12.011, 3, false},
    {7, 7, "N", "Nitrogen", 14.007, 3, false},
    {8, 8, "O", "Oxygen", 15.999, 3, false},
    {9, 9, "F", "Fluorine", 18.998, 3, false},
    {10, 10, "Ne", "Neon", 20.180, 3, false},
    {11, 11, "Na", "Sodium", 22.990, 3, false},
    {12, 12, "Mg", "Magnesium", 24.305, 3, false},
    {13, 13, "Al", "Aluminium", 26.982, 3, false},
    {14, 14, "Si", "Silicon", 28.085, 3, false},
    {15, 15, "P", "Phosphorus", 30.974, 3, false},
    {16, 16, "S", "Sulfur", 32.06, 2, false},
    {17, 17, "Cl", "Chlorine", 35.45, 2, false},
    {18, 18, "Ar", "Argon", 39.95, 2, false},
    {19, 19, "K", "Potassium", 39.098, 3, false},
    {20, 20, "Ca", "Calcium", 40.078, 3, false},
    {21, 21, "Sc", "Scandium", 44.956, 3, false},
    {22, 22, "Ti", "Titanium", 47.867, 3, false},
    {23, 23, "V", "Vanadium", 50.942, 3, false},
    {24, 24, "Cr", "Chromium", 51.996, 3, false},
    {25, 25, "Mn", "Manganese", 54.938, 3, false},
    {26, 26, "Fe", "Iron", 55.845, 3, false},
    {27, 27, "Co", "Cobalt", 58.933, 3, false},
    {28, 28, "Ni", "Nickel", 58.693, 3, false},
    {29, 29, "Cu", "Copper", 63.546, 3, false},
    {30, 30, "Zn", "Zinc", 65.38, 2, false},
    {31, 31, "Ga", "Gallium", 69.723, 3, false},
    {32, 32, "Ge", "Germanium", 72.630, 3, false},
    {33, 33, "As", "Arsenic", 74.922, 3, false},
    {34, 34, "Se", "Selenium", 78.971, 3, false},
    {35, 35, "Br", "Bromine", 79.904, 3, false},
    {36, 36, "Kr", "Krypton", 83.798, 3, false},
    {37, 37, "Rb", "Rubidium", 85.468, 3, false},
    {38, 38, "Sr", "Strontium", 87.62, 2, false},
    {39, 39, "Y", "Yttrium", 88.906, 3, false},
    {40, 40, "Zr", "Zirconium", 91.222, 3, false},
    {41, 41, "Nb", "Niobium", 92.906, 3, false},
    {42, 42, "Mo", "Molybdenum", 95.95, 2, false},
    {43, 43, "Tc", "Technetium", 98, 0, true},
    {44, 44, "Ru", "Ruthenium", 101.07, 2, false},
    {45, 45, "Rh", "Rhodium", 102.91, 2, false},
    {46, 46, "Pd", "Palladium", 106.42, 2, false},
    {47, 47, "Ag", "Silver", 107.87, 2, false},
    {48, 48, "Cd", "Cadmium", 112.41, 2, false},
    {49, 49, "In", "Indium", 114.82, 2, false},
    {50, 50, "Sn", "Tin", 118.71, 2, false},
    {51, 51, "Sb", "Antimony", 121.76, 2, false},
    {52, 52, "Te", "Tellurium", 127.60, 2, false},
    {53, 53, "I", "Iodine", 126.90, 2, false},
    {54, 54, "Xe", "Xenon", 131.29, 2, false},
    {55, 55, "Cs", "Caesium", 132.91, 2, false},
    {56, 56, "Ba", "Barium", 137.33, 2, false},
    {57, 57, "La", "Lanthanum", 138.91, 2, false},
    {58, 58, "Ce", "Cerium", 140.12, 2, false},
    {59, 59, "Pr", "Praseodymium", 140.91, 2, false},
    {60, 60, "Nd", "Neodymium", 144.24, 2, false},
    {61, 61, "Pm", "Promethium", 145, 0, true},
    {62, 62, "Sm", "Samarium", 150.36, 2, false},
    {63, 63, "Eu", "Europium", 151.96, 2, false},
    {64, 64, "Gd", "Gadolinium", 157.25, 2, false},
    {65, 65, "Tb", "Terbium", 158.93, 2, false},
    {66, 66, "Dy", "Dysprosium", 162.50, 2, false},
    {67, 67, "Ho", "Holmium", 164.93, 2, false},
    {68, 68, "Er", "Erbium", 167.26, 2, false},
    {69, 69, "Tm", "Thulium", 168.93, 2, false},
    {70, 70, "Yb", "Ytterbium", 173.05, 2, false},
    {71, 71, "Lu", "Lutetium", 174.97, 2, false},
    {72, 72, "Hf", "Hafnium", 178.49, 2, false},
    {73, 73, "Ta", "Tantalum", 180.95, 2, false},
    {74, 74, "W", "Tungsten", 183.84, 2, false},
    {75, 75, "Re", "Rhenium", 186.21, 2, false},
    {76, 76, "Os", "Osmium", 190.23, 2, false},
    {77, 77, "Ir", "Iridium", 192.22, 2, false},
    {78, 78, "Pt", "Platinum", 195.08, 2, false},
    {79, 79, "Au", "Gold", 196.97, 2, false},
    {80, 80, "Hg", "Mercury", 200.59, 2, false},
    {81, 81, "Tl", "Thallium", 204.38, 2, false},
    {82, 82, "Pb", "Lead", 207.2, 1, false},
    {83, 83, "Bi", "Bismuth", 208.98, 2, false},
    {84, 84, "Po", "Polonium", 209, 0, true},
    {85, 85, "At", "Astatine", 210, 0, true},
    {86, 86, "Rn", "Radon", 222, 0, true},
    {87, 87, "Fr", "Francium", 223, 0, true},
    {88, 88, "Ra", "Radium", 226, 0, true},
    {89, 89, "Ac", "Actinium", 227, 0, true},
    {90, 90, "Th", "Thorium", 232.04, 2, false},
    {91, 91, "Pa", "Protactinium", 231.04, 2, false},
    {92, 92, "U", "Uranium", 238.03, 2, false},
    {93, 93, "Np", "Neptunium", 237, 0, true},
    {94, 94, "Pu", "Plutonium", 244, 0, true},
    {95, 95, "Am", "Americium", 243, 0, true},
    {96, 96, "Cm", "Curium", 247, 0, true},
    {97, 97, "Bk", "Berkelium", 247, 0, true},
    {98, 98, "Cf", "Californium", 251, 0, true},
    {99, 99, "Es", "Einsteinium", 252, 0, true},
    {100, 100, "Fm", "Fermium", 257, 0, true},
    {101, 101, "Md", "Mendelevium", 258, 0, true},
    {102, 102, "No", "Nobelium", 259, 0, true},
    {103, 103, "Lr", "Lawrencium", 266, 0, true},
    {104, 104, "Rf", "Rutherfordium", 267, 0, true},
    {105, 105, "Db", "Dubnium", 268, 0, true},
    {106, 106, "Sg", "Seaborgium", 269, 0, true},
    {107, 107, "Bh", "Bohrium", 270, 0, true},
    {108, 108, "Hs", "Hassium", 269, 0, true},
    {109, 109, "Mt", "Meitnerium", 278, 0, true},
    {110, 110, "Ds", "Darmstadtium", 281, 0, true},
    {111, 111, "Rg", "Roentgenium", 282, 0, true},
    {112, 112, "Cn", "Copernicium", 285, 0, true},
    {113, 113, "Nh", "Nihonium", 286, 0, true},
    {114, 114, "Fl", "Flerovium", 289, 0, true},
    {115, 115, "Mc", "Moscovium", 290, 0, true},
    {116, 116, "Lv", "Livermorium", 293, 0, true},
    {117, 117, "Ts", "Tennessine", 294, 0, true},
    {118, 118, "Og", "Oganesson", 294, 0, true},
    {kDeuterium, 1, "D", "Deuterium", 2.0141017778, 10, false},
    {kTritium, 1, "T", "Tritium", 3.0160492779, 10, false},
};
// Only the number of rows is checked: the empty row 0, the 118 elements and the two isotopes make
// 121. Their order is not, yet FindElement uses an id as an index into kTable, so a row out of
// place would hand back another element without an error.
static_assert(std::size(kTable) == kElementIds);

// Symbol -> id: [first letter A-Z][second letter: 0 none, 1-26 a-z].
using SymbolTable = std::array<std::array<ElementId, 27>, 26>;

// The empty braces set every cell to 0, the id that means none, so letter pairs that no element
// uses need no marking. If two rows had the same symbol, the later one would silently overwrite
// the earlier.
constexpr SymbolTable MakeSymbolTable() {
    SymbolTable table{};
    for (const Element& e : kTable) {
        // Row 0 has an empty symbol, so there is no first letter for the lines below to read.
        if (e.symbol.empty()) continue;
        // Column 0 is kept for one-letter symbols, hence the + 1: C goes to row 2, column 0, and
        // Co to row 2, column 15, so neither hides the other. FindElement must compute the column
        // in the same way.
        int second = e.symbol.size() > 1 ? e.symbol[1] - 'a' + 1 : 0;
        table[e.symbol[0] - 'A'][second] = e.id;
    }
    return table;
}
// Being constexpr, the table is filled by the compiler, and a symbol in kTable with letters
// outside A-Z and a-z would index past the arrays and stop the build. A third letter would go
// unnoticed, as only the first two are read.
constexpr SymbolTable kSymbols = MakeSymbolTable();

}  // namespace

// The length is part of the span's type and has to match the array's. The span points at static
// storage, so callers may keep it, or references taken from it, for the life of the program.
std::span<const Element, kElementIds> Elements() {
    return std::span<const Element, kElementIds>(kTable);
}

// The pointer leads into kTable, so the caller does not own it. D gives the entry at index 119.
const Element* FindElement(std::string_view symbol) {
    // The tests run from left to right, so symbol[0] is read only once the text is known not to be
    // empty. They also keep the row within 0 to 25.
    if (symbol.empty() || symbol.size() > 2 || symbol[0] < 'A' || symbol[0] > 'Z') return nullptr;
    int second = 0;
    if (symbol.size() == 2) {
        // A capital second letter ends here: for CO, 'O' - 'a' + 1 would be -17, which is no
        // column.
        if (symbol[1] < 'a' || symbol[1] > 'z') return nullptr;
        second = symbol[1] - 'a' + 1;
    }
    // Well-formed letters need not be a symbol: Xx passes the tests above but finds 0 in its cell,
    // which becomes nullptr, not the empty row.
    ElementId id = kSymbols[symbol[0] - 'A'][second];
    return id ? &kTable[id] : nullptr;
}

}  // namespace portalix::chem
