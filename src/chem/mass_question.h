// The molar mass task: one field, a formula ("H2O") or an equation
// ("2H2 + O2 -> 2H2O", each species weighed), read as typed and answered
// whole, weighed from one table of atomic weights.  The calculator's mass
// screen shows this answer.  balornix mass reads formula after formula
// with one FormulaReader and a Formula it reuses, so that a long stream
// allocates nothing a line: it stands on the same readers and steps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chem/answer_working.h"
#include "chem/equation.h"
#include "chem/formula.h"
#include "chem/question.h"

namespace portalix::chem {

struct MassAnswer {
    bool equation = false;  // the text was an equation
    // A formula: it alone; an equation: its species in order, each with
    // its side.  Every mass is from `table`.
    std::vector<Species> species;
    WeightTable table = WeightTable::Standard;
    // A formula only: its Hill formula and its composition by mass (none
    // for the electron).
    std::string hill;
    std::vector<CompositionPart> composition;
    // Symbols whose weight is a mass number, for a formula; for an
    // equation, whether any species has one.
    std::vector<std::string_view> estimatedSymbols;
    bool estimated = false;
    // Notes: how the text was read where a rule decided.  Steps: a formula's
    // molar mass and each element's share; an equation's molar mass of each
    // species, to the decimals of its weights.
    AnswerWorking working;
};

Question<MassAnswer> AnswerMass(std::string_view text, WeightTable table);

}  // namespace portalix::chem
