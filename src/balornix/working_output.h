// What an answer says beside its numbers (notes, warnings, and with --steps
// the working), as text lines after the answer or as JSON arrays.
#pragma once

#include <string>
#include <vector>

#include "balornix/json_writer.h"
#include "chem/answer_working.h"

namespace portalix {

// The note and warning lines (notes_output.h), then with `steps`
// "Working:" and one indented line a step.
void AppendWorkingText(std::string& out, const chem::AnswerWorking& working, bool steps);

// How the text was read comes first among an answer's notes (MnO4- read
// as MnO4^-), then the working's own.
chem::AnswerWorking WithReadings(std::vector<std::string> readings,
                                 const chem::AnswerWorking& working);

// "notes" and "warnings" always, "steps" with `steps`.
void WriteWorking(JsonWriter& json, const chem::AnswerWorking& working, bool steps);

// The steps added as the last field of the JSON object that ends `out` (a
// line another writer made).
void AddStepsToJsonLine(std::string& out, const std::vector<std::string>& steps);

}  // namespace portalix
