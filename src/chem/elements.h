// The elements: symbols, names, atomic numbers and atomic weights, looked up
// by a table indexed by the symbol's letters (no map of strings), so that the
// formula reader can take a million formulas a second.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace portalix::chem {

// Index into Elements(): the atomic number for the 118 elements, then the
// hydrogen isotopes deuterium (kDeuterium) and tritium (kTritium), which
// formulas may name as D and T.  They keep their own entries in counts and
// compositions (D2O has 2 D, not 2 H) so that isotope masses stay exact and
// balancing conserves each isotope; Hill order places them right after H.
using ElementId = uint8_t;
inline constexpr ElementId kHydrogen = 1;
inline constexpr ElementId kCarbon = 6;
inline constexpr ElementId kDeuterium = 119;
inline constexpr ElementId kTritium = 120;
inline constexpr int kElementIds = 121;  // ids 1..120 are used; 0 is none

struct Element {
    ElementId id = 0;
    int atomicNumber = 0;  // 1 for D and T
    std::string_view symbol;
    std::string_view name;
    double weight = 0;       // standard atomic weight, or a mass number when estimated
    int decimals = 0;        // decimals the weight is given to (its own precision)
    bool estimated = false;  // no standard atomic weight: mass number of the longest-lived isotope
};

// Every entry, indexed by ElementId (entry 0 is empty).
std::span<const Element, kElementIds> Elements();

inline const Element& ElementById(ElementId id) {
    return Elements()[id];
}

// The element whose symbol is exactly `symbol` (case-sensitive: "Co" cobalt,
// "CO" is no symbol), or nullptr.
const Element* FindElement(std::string_view symbol);

// The electron's molar mass in g/mol (CODATA 2018 electron relative atomic
// mass), used for the species e in half-equations.  Ions themselves are given
// the mass of their atoms, as tables of molar masses do.
inline constexpr double kElectronMolarMass = 5.48579909065e-4;

}  // namespace portalix::chem
