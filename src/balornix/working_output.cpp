/*
 * Adds notes, warnings and steps to an answer, either as text lines or as fields of a JSON object.
 */
#include "balornix/working_output.h"

#include "balornix/notes_output.h"

namespace portalix {

void AppendWorkingText(std::string& out, const chem::AnswerWorking& working, bool steps) {
    AppendNoteLines(out, working);
    if (!steps || working.steps.empty()) return;
    out.append("Working:\n");
    for (const std::string& step : working.steps) out.append("  ").append(step).push_back('\n');
}

chem::AnswerWorking WithReadings(std::vector<std::string> readings,
                                 const chem::AnswerWorking& working) {
    // The readings are the function's own copy, so the caller's working stays unchanged.
    readings.insert(readings.end(), working.notes.begin(), working.notes.end());
    return {readings, working.warnings, working.steps};
}

void WriteWorking(JsonWriter& json, const chem::AnswerWorking& working, bool steps) {
    WriteNotes(json, working);
    if (steps) json.field("steps", working.steps);
}

void AddStepsToJsonLine(std::string& out, const std::vector<std::string>& steps) {
    const size_t close = out.rfind('}');
    if (close == std::string::npos) return;
    // {"steps":[...]} written apart, then its inside placed before the "}".
    std::string object;
    {
        JsonWriter json(object);
        json.beginObject().field("steps", steps).endObject();
    }
    // Turns the object into a trailing field: {"steps":["a"]} becomes ,"steps":["a"] once the
    // opening brace is a comma and the closing one is gone. Going in before the last brace, it
    // leaves a final newline in place.
    object.front() = ',';
    object.pop_back();
    out.insert(close, object);
}

}  // namespace portalix
