// Reports about equations: balancing (or checking given coefficients), and
// the reacting quantities of an experiment with its yield and atom economy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "chem/weight_table.h"

namespace portalix {

Report BalanceReport(std::string_view equation, const ScriptCodes& codes);

// The fields of a reacting-quantities question, as typed.
struct ExperimentFields {
    std::string_view equation;
    std::string_view amounts;   // "H2=4.0g O2=2mol", separated by blanks
    std::string_view obtained;  // "CaO=5.0g", "CaO" for its atom economy alone, or empty
    std::string_view gas;       // for the volume of every gas: "RTP", "25C,100kPa", or empty
    chem::WeightTable table = chem::WeightTable::Standard;  // for the molar masses
};
// Fields of the report's error: 0 the equation, 1 the amounts, 2 the product obtained.
Report ExperimentReport(const ExperimentFields& fields, const ScriptCodes& codes);

// Whether any species of the equation is marked as a gas, so that the
// screen asks for the conditions; false when the text does not read.
bool HasGas(std::string_view equation);

// One species and an amount ("CO2=1.2dm3@RTP", "NaOH=25.0cm3@0.100M",
// "NaCl=5.85g"): its moles, grams, and volumes as a gas or in solution.
Report VolumeReport(std::string_view text, const ScriptCodes& codes, chem::WeightTable table);

// Lines of at most `width` cells, broken after " + " or before an arrow.
std::vector<std::string> WrapEquation(const std::string& cells, size_t width);

}  // namespace portalix
