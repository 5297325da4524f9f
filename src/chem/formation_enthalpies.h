// Standard enthalpies of formation at 298.15 K, kJ/mol, of the substances
// a first-year course writes equations with, each in its state: H2O(l)
// and H2O(g) differ by the enthalpy of vaporisation.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "chem/formula.h"

namespace portalix::chem {

struct FormationEnthalpy {
    std::string_view formula;  // plain, without its state: "H2O"
    State state = State::None;
    double kjPerMole = 0;
    int decimals = 2;
};

// The table's entry for the formula (plain, no state) in that state.
std::optional<FormationEnthalpy> FindFormationEnthalpy(std::string_view formula, State state);

// The states the table holds the formula in (none when it lacks it).
std::vector<State> FormationStates(std::string_view formula);

// An element in its standard state (O2(g), Br2(l), C(s), Fe(s)) has 0 by
// definition: that state for a formula of one element, or none.
std::optional<State> StandardElementState(const Formula& formula);

}  // namespace portalix::chem
