// Pieces of the working shown for any answer that uses molar masses:
// "M(CaCO3) = 40.078 + 12.011 + 3 x 15.999 = 100.09 g/mol".
#pragma once

#include <string>
#include <vector>

#include "chem/formula.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

// The elements of the formula in the order they are first written (CaCO3:
// Ca, C, O), with their total counts; Formula::atoms holds Hill order.
std::vector<AtomCount> AtomsAsWritten(const Formula& formula);

// A molar mass as the working of a calculation shows it: to 2 decimals, as
// a periodic table gives them (below 10 g/mol to 3, the electron's to 5); a
// molar mass asked for itself keeps the decimals of its weights
// (Formula::massDecimals).
inline constexpr int kWorkingMassDecimals = 2;
std::string MolarMassShown(double gramsPerMole, int decimals = kWorkingMassDecimals);
// A formula's molar mass as an answer's heading shows it: so, or in tenths
// when weighed with the school table (NaCl 58.5).
std::string MolarMassShown(const Formula& formula);

// "M(CaCO3) = 40.078 + 12.011 + 3 x 15.999 = 100.09 g/mol" (each weight to
// its own decimals; the electron: "M(e^-) = 0.00055 g/mol").
std::string MolarMassStep(const Formula& formula, int decimals = kWorkingMassDecimals);

// The same step in a working, its molar mass shown as `numbers` shows molar
// masses; returns that molar mass for the lines that use it.
ShownNumber AppendMolarMassStep(std::vector<std::string>& steps, const Formula& formula,
                                const WorkingNumbers& numbers);

// The molar mass step, then each element's share, to the formula's own
// decimals: "%O = 15.999 ÷ 18.015 x 100 = 88.81 %".
std::vector<std::string> CompositionSteps(const Formula& formula);

}  // namespace portalix::chem
