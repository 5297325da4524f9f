// What react and titrate say alike of a titration's unknown and a sample's
// purity.
#pragma once

#include <string>

#include "balornix/text_style.h"
#include "chem/reacting.h"

namespace portalix {

// The amount written for a species, or null.
const chem::Amount* AmountGivenFor(const chem::ReactRequest& request, size_t species);

// "0.171 mol/dm3" (dm³ in Unicode).
std::string ConcentrationText(double molPerDm3, int figures, bool unicode);

// "CaCO3 in the 5.00 g sample: 4.50 g, 90.1 % pure", where a sample was given.
void AppendPurityText(std::string& out, const chem::Equation& equation,
                      const chem::ReactResult& result, const chem::ReactRequest& request,
                      FormulaStyle style);

}  // namespace portalix
