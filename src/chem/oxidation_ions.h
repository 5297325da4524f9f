// The common polyatomic ions and neutral ligands with the states of their
// atoms, as textbooks give them: a compound is split into these before the
// rules are applied to what is left (NH4NO3 is NH4^+ and NO3^-, so its N is
// -3 in one and +5 in the other).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chem/formula.h"

namespace portalix::chem {

struct IonSite {
    ElementId element = 0;
    int64_t atoms = 0;
    int numerator = 0, denominator = 1;
    std::string_view where;  // "CH3", "peroxide O-O", or empty: the ion itself
};

struct KnownIon {
    std::string plain;  // as Formula::plain writes it: "SO4^2-"
    std::string name;   // "sulfate"
    int charge = 0;
    std::vector<AtomCount> atoms;  // sorted by element id
    std::vector<IonSite> sites;
    // The ion is also a reading of atoms that are usually single ions
    // (O2^2- beside two O^2-, S2^2- beside two S^2-): taken only where the
    // partner's state is fixed, so that the charge decides.
    bool pairOfAtoms = false;
    std::string note;  // what the states mean, where a number alone misleads
    // Organic ions are taken only as written (CH3COO, CH3CO2): the same
    // atoms may be another compound's (HCOOCH3 is methyl methanoate).
    std::vector<std::string> writings;
};

std::span<const KnownIon> KnownIons();

// Atoms sorted by element id, so that two groups of atoms compare equal.
std::vector<AtomCount> SortedAtoms(std::vector<AtomCount> atoms);

// The table entries made of exactly these atoms (sorted), written so (for
// those that must be), with this charge when one is given.
std::vector<const KnownIon*> FindIons(const std::vector<AtomCount>& atoms, std::string_view written,
                                      std::optional<int> charge = std::nullopt);

}  // namespace portalix::chem
