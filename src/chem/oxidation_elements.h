// What the oxidation rules need to know of each element: whether it is a
// metal, its electronegativity, the range of states its group allows, and
// the metals that take one state in all their common compounds.
#pragma once

#include <optional>

#include "chem/elements.h"

namespace portalix::chem {

bool IsMetal(ElementId id);
bool IsHydrogenIsotope(ElementId id);
bool IsHalogen(ElementId id);  // F, Cl, Br, I

// Pauling electronegativity, or 0 where no value is tabulated (He, Ne, Ar).
double Electronegativity(ElementId id);

// The highest state the element's group allows (Cr, S +6; Mn +7; O +2 as
// in OF2; F 0), and the lowest (a non-metal: its group number - 18, so
// N -3, O -2, Cl -1; a metal: no negative limit is checked, -8).
int HighestState(ElementId id);
int LowestState(ElementId id);

// The highest state a metal takes beside sulfide S^2- (Fe +3 in Fe2S3; Co
// +3; Ni, Cu +2; Mn, Ru, Os +2: their MS2 are disulfides), the group limit
// for the others (SnS2, MoS2, PtS2: M +4): beyond it a sulfide is read as
// a disulfide (FeS2: Fe +2, S -1).
int HighestWithSulfide(ElementId id);

// The state of a metal that takes one state in all its common compounds:
// group 1 +1, group 2 +2, Al +3, Zn +2 (not Ag: AgO is Ag(I)Ag(III)O2, AgF2
// Ag +2).
std::optional<int> FixedMetalState(ElementId id);

// The state a non-metal takes as the more electronegative partner (its
// group number - 18: Cl -1, S -2, N -3, C -4), or none for metals.
std::optional<int> NegativeState(ElementId id);

}  // namespace portalix::chem
