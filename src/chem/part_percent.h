// The percentage by mass of a part of a formula: the water of a hydrate
// (CuSO4.5H2O: 5 H2O, 36.08 %), a group ((NH4)2SO4: 2 NH4), an element.
#pragma once

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/formula.h"

namespace portalix::chem {

struct PartPercent {
    int64_t count = 0;   // how many of the part the formula holds
    double percent = 0;  // of the formula's mass
    AnswerWorking working;
};

// A part counts as written: after a join (the 5H2O of CuSO4.5H2O), as a
// group ((NH4)2SO4: 2 NH4; NaOH: 1 OH), or an element wherever it is.  A
// formula that does not hold it so is an error (H2O in C6H12O6 is no part).
Result<PartPercent> PercentOfPart(const Formula& whole, const Formula& part);

}  // namespace portalix::chem
