// The substances taken as gases when an equation gives them no state label:
// gases at room conditions that are not usually written as solutions.  A
// state label written always decides instead.
#pragma once

#include <span>
#include <string_view>

#include "chem/formula.h"

namespace portalix::chem {

// Hill formulas of the table: H2, O2, N2, Cl2, F2, CO2, CO, SO2, NO, NO2,
// N2O, CH4, C2H6, C3H8, C4H10, C2H4, C2H2, O3 and the noble gases.
std::span<const std::string_view> UsualGases();

// The formula is in the table (by its atoms, so O=C=O written OCO is CO2
// too) and has no charge.
bool IsUsualGas(const Formula& formula);

// Whether a species is to be given a gas volume: marked (g), or unmarked
// and in the table.  (s), (l) and (aq) never are.
bool TakenAsGas(const Formula& formula);

// "(s)", "(l)", "(g)", "(aq)", or "" without a state, for messages.
const char* StateLabel(State state);

}  // namespace portalix::chem
