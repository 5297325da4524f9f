// What the engine says beside an answer, as lines of a report: how the
// input was read (notes), what looks wrong (warnings, in red), and the
// working a teacher writes on the board, below the answer.
#pragma once

#include <string>
#include <vector>

#include "calculator/report.h"
#include "chem/answer_working.h"
#include "chem/equation.h"
#include "chem/formula.h"

namespace portalix {

// The notes and warnings, right below the answer they belong to.
void AddNotes(Report& r, const chem::AnswerWorking& working);
// A blank line, "Working", and each step indented; nothing without steps.
void AddSteps(Report& r, const std::vector<std::string>& steps);
// How a formula, or each species of an equation, was read where a rule
// decided ("Fe2+ read as Fe^2+", "glucose read as C6H12O6"); nothing when
// it was read as written.
void AddReadings(Report& r, const chem::Formula& formula);
void AddReadings(Report& r, const chem::Equation& equation);
// Which table the molar masses come from, where it is not the standard one.
void AddTableNote(Report& r, chem::WeightTable table);
// Both, notes first.
void AddWorking(Report& r, const chem::AnswerWorking& working);

}  // namespace portalix
