// The working of a titration curve's four key points (the start, half the
// end point, the end point, twice it) as a student works them: the strong
// acid or base left or in excess, a weak one's equilibrium, its salt's.
#pragma once

#include "chem/amount.h"
#include "chem/answer_working.h"
#include "chem/titration_curve.h"

namespace portalix::chem {

AnswerWorking CurveWorking(const TitrationCurve& curve, const Amount& titrant,
                           const Amount& analyte);

}  // namespace portalix::chem
