/*
 * Renders an answer's notes and warnings in three forms, notes first in each: a line apiece, one
 * bracket on the answer's own line, or two JSON arrays.
 */
#include "balornix/notes_output.h"

namespace portalix {

void AppendNoteLines(std::string& out, const chem::AnswerWorking& said) {
    for (const std::string& note : said.notes) out.append(note).push_back('\n');
    for (const std::string& warning : said.warnings)
        out.append("Warning: ").append(warning).push_back('\n');
}

void AppendInlineNotes(std::string& out, const chem::AnswerWorking& said) {
    // True until a text is out: it chooses the opening bracket over "; ", and at the end tells
    // whether there is a bracket to close.
    bool first = true;
    for (const auto* list : {&said.notes, &said.warnings})
        for (const std::string& text : *list) {
            out.append(first ? "  (" : "; ");
            if (list == &said.warnings) out.append("warning: ");
            out.append(text);
            first = false;
        }
    if (!first) out.push_back(')');
}

void WriteNotes(JsonWriter& json, const chem::AnswerWorking& said) {
    json.field("notes", said.notes).field("warnings", said.warnings);
}

}  // namespace portalix
