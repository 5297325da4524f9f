// What an answer says beside its figures: notes (how the input was read,
// rules applied) and warnings (a result to doubt), as the engine gives them.
#pragma once

#include <string>

#include "balornix/json_writer.h"
#include "chem/answer_working.h"

namespace portalix {

// One line each: the note as it is, a warning after "Warning: ".
void AppendNoteLines(std::string& out, const chem::AnswerWorking& said);
// On the answer's own line: "  (Fe2+ read as Fe²⁺; ...)", nothing when there are none.
void AppendInlineNotes(std::string& out, const chem::AnswerWorking& said);
// The "notes" and "warnings" arrays, present on every answer.
void WriteNotes(JsonWriter& json, const chem::AnswerWorking& said);

}  // namespace portalix
