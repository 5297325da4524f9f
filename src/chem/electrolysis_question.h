// The question of an electrolysis, read from its fields as typed: what is
// discharged ("Cu2+", "Cl-", "OH-", or a gas "H2", "O2", "Cl2") and two of
// the current ("2.00A", "250mA"), the time ("30min", "90s", "1.5h") and
// the mass of the product ("1.19g") or, for a gas, its volume at RTP
// ("0.448dm3").  balornix electrolysis and the calculator's screen read it
// here.
#pragma once

#include <string_view>

#include "chem/electrolysis.h"
#include "chem/question.h"
#include "chem/weight_table.h"

namespace portalix::chem {

enum ElectrolysisField : int {
    kElectrolysisIon,
    kElectrolysisCurrent,
    kElectrolysisTime,
    kElectrolysisAmount
};

struct ElectrolysisFields {
    std::string_view ion, current, time, amount;
    WeightTable table = WeightTable::Standard;  // for the product's molar mass
};

Question<ElectrolysisQuestion> ReadElectrolysisQuestion(const ElectrolysisFields& fields);

// The field a word of a command line fills, by its unit: A or mA a
// current, s, min or h a time, anything else the amount.
ElectrolysisField ElectrolysisFieldOf(std::string_view word);

}  // namespace portalix::chem
