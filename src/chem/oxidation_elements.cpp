#include "chem/oxidation_elements.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace portalix::chem {

namespace {

// Electronegativity on the Pauling scale, by atomic number: the revised
// Pauling values of A. L. Allred, J. Inorg. Nucl. Chem. 17 (1961) 215, as
// tabulated in the CRC Handbook of Chemistry and Physics ("Electronegativity
// of the elements").  0 where the table gives none (He, Ne, Ar, Pm, Eu, Tb,
// Yb, Lr and beyond).
constexpr double kPauling[] = {
    0,                                                                 // none
    2.20, 0,                                                           // H He
    0.98, 1.57, 2.04, 2.55, 3.04, 3.44, 3.98, 0,                       // Li-Ne
    0.93, 1.31, 1.61, 1.90, 2.19, 2.58, 3.16, 0,                       // Na-Ar
    0.82, 1.00, 1.36, 1.54, 1.63, 1.66, 1.55, 1.83, 1.88, 1.91, 1.90,  // K-Cu
    1.65, 1.81, 2.01, 2.18, 2.55, 2.96, 3.00,                          // Zn-Kr
    0.82, 0.95, 1.22, 1.33, 1.6,  2.16, 1.9,  2.2,  2.28, 2.20, 1.93,  // Rb-Ag
    1.69, 1.78, 1.96, 2.05, 2.1,  2.66, 2.6,                           // Cd-Xe
    0.79, 0.89, 1.10, 1.12, 1.13, 1.14, 0,    1.17, 0,    1.20, 0,     // Cs-Tb
    1.22, 1.23, 1.24, 1.25, 0,    1.27,                                // Dy-Lu
    1.3,  1.5,  2.36, 1.9,  2.2,  2.20, 2.28, 2.54, 2.00,              // Hf-Hg
    1.62, 2.33, 2.02, 2.0,  2.2,  2.2,                                 // Tl-Rn
    0.7,  0.9,  1.1,  1.3,  1.5,  1.38, 1.36, 1.28, 1.3,  1.3,  1.3,   // Fr-Bk
    1.3,  1.3,  1.3,  1.3,  1.3,                                       // Cf-No
};
static_assert(std::size(kPauling) == 103);

// Non-metals and metalloids, which the rules treat as non-metals.
constexpr int kNonmetals[] = {1,  2,  5,  6,  7,  8,  9,  10, 14, 15, 16, 17,
                              18, 32, 33, 34, 35, 36, 51, 52, 53, 54, 85, 86};

int AtomicNumber(ElementId id) {
    return ElementById(id).atomicNumber;
}

// The group 1-18, or 0 for the lanthanides and actinides.
int Group(int z) {
    if (z == 1) return 1;
    if (z == 2) return 18;
    if (z <= 10) return z <= 4 ? z - 2 : z + 8;
    if (z <= 18) return z <= 12 ? z - 10 : z;
    if (z <= 36) return z - 18;
    if (z <= 54) return z - 36;
    if (z <= 56) return z - 54;
    if (z <= 71) return 0;
    if (z <= 86) return z - 68;
    if (z <= 88) return z - 86;
    if (z <= 103) return 0;
    return z - 100;
}

}  // namespace

bool IsMetal(ElementId id) {
    const int z = AtomicNumber(id);
    return std::find(std::begin(kNonmetals), std::end(kNonmetals), z) == std::end(kNonmetals);
}

bool IsHydrogenIsotope(ElementId id) {
    return id == kHydrogen || id == kDeuterium || id == kTritium;
}

bool IsHalogen(ElementId id) {
    const int z = AtomicNumber(id);
    return z == 9 || z == 17 || z == 35 || z == 53;
}

double Electronegativity(ElementId id) {
    const int z = AtomicNumber(id);
    return z > 0 && z < static_cast<int>(std::size(kPauling)) ? kPauling[z] : 0;
}

int HighestState(ElementId id) {
    const int z = AtomicNumber(id);
    if (z == 8) return 2;  // OF2
    if (z == 9) return 0;  // F is never positive
    if (z == 2 || z == 10 || z == 18) return 0;
    if (z == 36) return 2;  // KrF2
    if (z == 86) return 6;
    const int group = Group(z);
    if (group == 0) return z < 89 ? 4 : 7;  // Ce +4; Np +7
    if (group <= 10) return group;
    if (group == 11) return 5;  // Au +5
    if (group == 12) return 2;
    return group - 10;
}

int LowestState(ElementId id) {
    if (IsMetal(id)) return -8;
    const int group = Group(AtomicNumber(id));
    return group == 18 ? 0 : group == 1 ? -1 : group - 18;
}

int HighestWithSulfide(ElementId id) {
    switch (AtomicNumber(id)) {
        case 26:
            return 3;  // Fe
        case 27:
            return 3;  // Co
        case 28:
            return 2;  // Ni
        case 29:
            return 2;  // Cu
        case 25:
            return 2;  // Mn: MnS2 is hauerite, Mn(II)
        case 44:
            return 2;  // Ru: RuS2, laurite
        case 76:
            return 2;  // Os: OsS2, erlichmanite
        default:
            return HighestState(id);
    }
}

std::optional<int> FixedMetalState(ElementId id) {
    if (id >= kDeuterium) return std::nullopt;
    const int z = AtomicNumber(id);
    if (z == 13) return 3;  // Al
    if (z == 30) return 2;  // Zn
    if (z == 1 || !IsMetal(id)) return std::nullopt;
    const int group = Group(z);
    if (group == 1 || group == 2) return group;
    return std::nullopt;
}

std::optional<int> NegativeState(ElementId id) {
    if (IsMetal(id)) return std::nullopt;
    const int group = Group(AtomicNumber(id));
    if (group == 1) return -1;
    if (group < 14 && group != 13) return std::nullopt;
    if (group == 18) return std::nullopt;
    return group - 18;
}

}  // namespace portalix::chem
