// Reports about formulas: the molar mass of one formula (or of every species
// of an equation) and the percentage composition of a sample.
#pragma once

#include <string_view>

#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "chem/composition_question.h"

namespace portalix {

// "H2O": molar mass, Hill formula, charge and a composition table with a bar
// per element; "2H2 + O2 -> 2H2O": the molar mass of every species.
Report MassReport(std::string_view text, const ScriptCodes& codes,
                  chem::WeightTable table = chem::WeightTable::Standard);

// The fields of a percentage composition, as typed (the formula, a sample
// "25g" or "0.5mol" for the grams of each element in it, a part "H2O" for
// its percentage of the formula's mass; the last two may be empty).
// Fields of the report's error: 0 the formula, 1 the sample, 2 the part.
// The composition of the formula by mass with wider bars, each element
// named, and the sample's grams and the part's share when asked.
Report CompositionReport(const chem::CompositionFields& fields, const ScriptCodes& codes);

}  // namespace portalix
