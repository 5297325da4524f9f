// The working of a balance, as a teacher writes it: a letter for each
// unknown coefficient, one equation for each element (and the charge), the
// smallest whole numbers that solve them, and the check.
#pragma once

#include <string>
#include <vector>

#include "chem/equation.h"

namespace portalix::chem {

// `coefficients`: one whole number per species (a balance found or given).
std::vector<std::string> BalanceSteps(const Equation& equation,
                                      const std::vector<std::string>& coefficients);

}  // namespace portalix::chem
