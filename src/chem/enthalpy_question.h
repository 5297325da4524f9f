// The question of a reaction's enthalpy change, read from its fields as
// typed: the equation, states written where they matter
// ("CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)"), and optionally enthalpies of
// formation over the table's ("C8H18(l)=-250.1, H2O(l)=-286").  balornix
// enthalpy reads it here.
#pragma once

#include <string_view>

#include "chem/enthalpy.h"
#include "chem/question.h"

namespace portalix::chem {

enum EnthalpyField : int { kEnthalpyEquation, kEnthalpyGiven };

struct EnthalpyFields {
    std::string_view equation, given;
};

Question<EnthalpyRequest> ReadEnthalpyQuestion(const EnthalpyFields& fields);

}  // namespace portalix::chem
