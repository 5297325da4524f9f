// What the engine says beside an answer, as lines of a report: how the
// input was read (notes), what looks wrong (warnings, in red), and the
// working a teacher writes on the board, below the answer.
#pragma once

#include <string>
#include <vector>

#include "calculator/report.h"
#include "chem/answer_working.h"

namespace portalix {

// The notes and warnings, right below the answer they belong to.
void AddNotes(Report& r, const chem::AnswerWorking& working);
// A blank line, "Working", and each step indented; nothing without steps.
void AddSteps(Report& r, const std::vector<std::string>& steps);
// Both, notes first.
void AddWorking(Report& r, const chem::AnswerWorking& working);

}  // namespace portalix
