// The rules for one part of a formula that is not made of known ions:
// fixed states first (F, groups 1 and 2, Al, Zn, H), then O -2, then
// electronegativity between the non-metals left, the sum giving the last;
// and the group limit, with O-O pairs where O -2 would break it (CrO5).
#pragma once

#include <string>
#include <vector>

#include "chem/oxidation.h"

namespace portalix::chem {

struct PartStates {
    bool assigned = false;
    std::vector<ElementState> sites;  // in the order of `atoms`
    std::string reason;               // when not assigned
    std::vector<std::string> notes;
};

// `atoms` in the order written, each element once.
PartStates RuleStates(const std::vector<AtomCount>& atoms, int64_t charge);

// The state's text with its element, "Cr +10".
std::string StateWithSymbol(ElementId element, const OxidationState& state);

}  // namespace portalix::chem
