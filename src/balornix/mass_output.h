// How balornix shows a formula's results: one line among many, a table for
// one formula alone, or one JSON object a line.  Formulas are shown as read
// (Formula::plain).
#pragma once

#include <nlohmann/json.hpp>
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

// The JSON object of each formula of a run, one a line.  The object is
// kept from line to line and only its values change, so that a stream of
// formulas does not build a tree of allocations for every one.
class MassJsonWriter {
  public:
    void append(std::string& out, const chem::Formula& formula);

  private:
    nlohmann::ordered_json object_;
};

}  // namespace portalix
