// The working of a reacting-quantities answer, as a teacher writes it: the
// moles of each amount given, the limiting reactant, the mole ratio and the
// mass (or volume) of every other species, what is left, the yield.
#pragma once

#include <string>
#include <vector>

#include "chem/reacting.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

std::vector<std::string> ReactingSteps(const Equation& equation, const ReactRequest& request,
                                       const ReactResult& result);

// "atom economy = 1 x 56.08 ÷ (1 x 100.09) x 100 = 56.0 %" for the product
// with index `product`, from the balanced equation's coefficients.
std::string AtomEconomyStep(const Equation& equation, const std::vector<std::string>& coefficients,
                            size_t product, WorkingNumbers& numbers);

// "n = m / M = 10.0 g ÷ 100.09 g/mol = 0.09991 mol" and the like for an
// amount of a species of this formula (with the molar mass step first
// where a mass is involved); returns the moles as shown.
ShownNumber AppendMolesSteps(std::vector<std::string>& steps, const Formula& formula,
                             const Amount& amount, WorkingNumbers& numbers);
// The same as a working of its own, numbers shown for answers of `figures`.
void AppendMolesSteps(std::vector<std::string>& steps, const Formula& formula, const Amount& amount,
                      int figures);

// A volume in dm3, and in cm3 as well where it shows below 1 dm3:
// "0.0125 dm3 (12.5 cm3)".
std::string VolumeShown(double dm3, int figures);

}  // namespace portalix::chem
