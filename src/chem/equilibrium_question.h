// The question of an equilibrium constant, read from its fields as typed:
// the equation ("N2 + 3H2 <=> 2NH3"), the amounts ("N2=0.50M H2=1.5M
// NH3=0.20M" at equilibrium, or partial pressures "N2=0.50atm ..."), and
// for the ICE table one amount at equilibrium ("NH3=0.20mol"), the amounts
// then being those at the start, with the volume where they are in moles.
// balornix equilibrium reads it here.
#pragma once

#include <string_view>

#include "chem/equilibrium.h"
#include "chem/question.h"

namespace portalix::chem {

enum EquilibriumField : int {
    kEquilibriumEquation,
    kEquilibriumAmounts,
    kEquilibriumKnown,
    kEquilibriumVolume
};

struct EquilibriumFields {
    std::string_view equation, amounts, known, volume;
};

Question<EquilibriumRequest> ReadEquilibriumQuestion(const EquilibriumFields& fields);

}  // namespace portalix::chem
