// Reports of the electrochemistry tasks, from the engine's answers: a cell
// of two half-cells, and an electrolysis.  Each shows the answer first, then
// the notes and the working.
#pragma once

#include <string_view>

#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "chem/weight_table.h"

namespace portalix {

// Two half-cells ("Zn", "Cu2+/Cu") and the user's own E° values
// ("Zn2+/Zn=-0.76", or empty for the table's), and the ions' concentrations
// ("Zn2+=0.10M", or empty for standard conditions).
Report CellReport(std::string_view first, std::string_view second, std::string_view own,
                  std::string_view concentrations, const ScriptCodes& codes);

// What is discharged ("Cu2+") and two of a current, a time and a mass (or
// a gas's volume); the third empty.
Report ElectrolysisReport(std::string_view ion, std::string_view current, std::string_view time,
                          std::string_view amount, const ScriptCodes& codes,
                          chem::WeightTable table = chem::WeightTable::Standard);

}  // namespace portalix
