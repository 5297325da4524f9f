// The question of a titration, read from its fields as typed: the
// equation, the amounts (the titrant and the analyte, one of them with its
// unknown marked ?), an impure sample; for a back titration the second
// equation, that of the titration of the excess.  balornix titrate and the
// calculator's titration screen read it here.
#pragma once

#include <optional>
#include <string_view>

#include "chem/question.h"
#include "chem/react_question.h"
#include "chem/titration.h"
#include "chem/weight_table.h"

namespace portalix::chem {

enum TitrationField : int {
    kTitrationEquation,      // "H2SO4 + 2NaOH -> Na2SO4 + 2H2O"; a back titration's first
    kTitrationAmounts,       // "H2SO4=21.35cm3@0.100M NaOH=25.0cm3@?"
    kTitrationSample,        // "CaCO3=5.00g"
    kTitrationBackEquation,  // "HCl + NaOH -> NaCl + H2O": the excess titrated
};

struct TitrationFields {
    std::string_view equation, amounts, sample, backEquation;
    WeightTable table = WeightTable::Standard;  // for both equations' molar masses
};

struct TitrationQuestion {
    ReactQuestion direct;  // a direct titration: the equation and request
    TitrationRoles roles;  // of direct
    std::optional<BackTitration> back;
};

Question<TitrationQuestion> ReadTitrationQuestion(const TitrationFields& fields);

}  // namespace portalix::chem
