// Reports about formulas: the molar mass of one formula (or of every species
// of an equation) and the percentage composition of a sample.
#pragma once

#include <string_view>

#include "calculator/report.h"
#include "calculator/script_cells.h"

namespace portalix {

// "H2O": molar mass, Hill formula, charge and a composition table with a bar
// per element; "2H2 + O2 -> 2H2O": the molar mass of every species.
Report MassReport(std::string_view text, const ScriptCodes& codes);

// The composition of `formula` by mass with wider bars; with a sample mass
// ("25g", second field, may be empty) the grams of each element in it.
Report CompositionReport(std::string_view formula, std::string_view sample,
                         const ScriptCodes& codes);

// Whether a text is an equation rather than a single formula.
bool LooksLikeEquation(std::string_view text);

}  // namespace portalix
