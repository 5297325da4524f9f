// The question of one species' amount ("CO2=1.2dm3@RTP", "NaOH=25.0cm3 @
// 0.100 M", "NaCl=5.85g"), read from its one field as typed: the species
// and the amount, for its moles, grams and volumes.  The calculator's
// amount screen reads it here.
#pragma once

#include <string_view>

#include "chem/amount.h"
#include "chem/formula.h"
#include "chem/question.h"
#include "chem/weight_table.h"

namespace portalix::chem {

struct AmountQuestion {
    Formula species;
    Amount amount;  // with a quantity
};

// `table`: the one the species is weighed with.
Question<AmountQuestion> ReadAmountQuestion(std::string_view text,
                                            WeightTable table = WeightTable::Standard);

}  // namespace portalix::chem
