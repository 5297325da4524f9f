// How balornix shows a formula's results: one line among many, a table for
// one formula alone, or one JSON object a line.  Formulas are shown as read
// (Formula::plain).
#pragma once

#include <string>
#include <string_view>

#include "balornix/text_style.h"
#include "chem/formula.h"

namespace portalix {

// "H₂O                     18.015 g/mol" and the notes that apply (how a
// charge without ^ was read, weights that are mass numbers), a line end.
void AppendMassLine(std::string& out, const chem::Formula& formula, FormulaStyle style);

// The molar mass, Hill formula, charge and the composition by element.
void AppendMassTable(std::string& out, const chem::Formula& formula, FormulaStyle style);

// The JSON object of a formula, one a line:
//   {"formula", "hill", "mass", "charge", "atoms": {symbol: count},
//    "composition": [{"element", "count", "mass", "percent"}], "estimated",
//    "notes", "warnings"}
// `hill` is working storage, kept by the caller so that a stream of formulas
// allocates nothing.
void AppendMassJson(std::string& out, const chem::Formula& formula, std::string& hill);

}  // namespace portalix
