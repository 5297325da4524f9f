// Reports of the energy, equilibrium and pH tasks, from the engine's
// answers: calorimetry, an enthalpy change by Hess's law, an equilibrium
// constant and a solution's pH.  Each shows the answer first, then the
// notes and the working.
#pragma once

#include <string_view>

#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "chem/weight_table.h"

namespace portalix {

// The mass heated, its temperature change, c (empty: water's) and what
// reacted: moles, or a substance's mass ("NaOH=1.00g"), or empty.
Report HeatReport(std::string_view mass, std::string_view change, std::string_view capacity,
                  std::string_view reacted, chem::WeightTable table = chem::WeightTable::Standard);

// An equation with its states and the user's own enthalpies of formation.
Report EnthalpyReport(std::string_view equation, std::string_view given, const ScriptCodes& codes);

// An equation, the amounts, and for the ICE table one amount at
// equilibrium and the volume (both may be empty).
Report EquilibriumReport(std::string_view equation, std::string_view amounts,
                         std::string_view known, std::string_view volume, const ScriptCodes& codes);

// The solutes with their concentrations and the weak acid's Ka (or pKa,
// written "pKa=4.74"), empty for the table's.
Report PhReport(std::string_view solutes, std::string_view constant);

}  // namespace portalix
