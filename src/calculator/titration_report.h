// The report of a titration, from the engine's answer: the titrant, the
// analyte and the unknown found (a concentration, a volume at the end
// point, a sample's purity), or a back titration's purity.
#pragma once

#include <string_view>

#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "chem/weight_table.h"

namespace portalix {

// The equation, the titrant and analyte ("H2SO4=21.35cm3@0.100M
// NaOH=25.0cm3@?"), a sample (optional) and, for a back titration, the
// equation of the excess titrated (optional).
Report TitrationReport(std::string_view equation, std::string_view amounts, std::string_view sample,
                       std::string_view backEquation, const ScriptCodes& codes,
                       chem::WeightTable table = chem::WeightTable::Standard);

}  // namespace portalix
