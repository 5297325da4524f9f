// Reports of the rest of the worksheet, from the engine's answers: the
// empirical formula, solutions and dilution, gas volumes, oxidation states.
// Each shows the answer first, then the notes and the working.
#pragma once

#include <string_view>

#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "chem/weight_table.h"

namespace portalix {

// "C=40.00% H=6.71% O=53.29%" (blanks or commas between the parts), or a
// combustion analysis "burnt=0.255g CO2=0.561g H2O=0.306g", and a molar
// mass ("180.16", "180.16 g/mol", or empty) for the molecular formula;
// weighed from `table`.
Report EmpiricalReport(std::string_view parts, std::string_view molarMass, const ScriptCodes& codes,
                       chem::WeightTable table = chem::WeightTable::Standard);

// "NaCl=5.85g" and a volume ("250cm3"): the concentration; or a stock
// ("25.0cm3@2.00M") and the concentration wanted ("0.100M"): the dilution.
Report SolutionReport(std::string_view first, std::string_view second, const ScriptCodes& codes,
                      chem::WeightTable table);

// "1.00mol", "CO2=4.40g", "CO2=2.40dm3" (measured at the conditions asked)
// or "CO2=2.40dm3@STP"; the conditions "RTP", "STP", "25C,100kPa", or empty
// for RTP.
// `volume`: the volume a mass of gas not named fills, for its molar mass;
// empty otherwise.
Report GasReport(std::string_view amount, std::string_view conditions, std::string_view volume,
                 const ScriptCodes& codes, chem::WeightTable table);

// A formula's oxidation states, or an equation's with what is oxidised and
// what is reduced.
Report OxidationReport(std::string_view text, const ScriptCodes& codes);

}  // namespace portalix
