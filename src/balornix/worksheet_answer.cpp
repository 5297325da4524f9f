/*
 * Reports bad input with status 2, or writes the finished answer to the output buffer as JSON or
 * text.
 */
#include "balornix/worksheet_answer.h"

#include "balornix/input_errors.h"
#include "balornix/working_output.h"

namespace portalix {

int WorksheetAnswer::bad(const std::string& text, const chem::ChemError& error) const {
    ReportInputError(out_, err_, command_.json, "amount", text, error, 0);
    return 2;
}

// With two words wanted and three given, the third, words[2], is shown; with one given, that one;
// with none, an empty string.
int WorksheetAnswer::needWords(size_t count, const char* usage) const {
    const std::vector<std::string>& words = command_.texts;
    if (words.size() == count) return 0;
    // The first word too many, or the last one given when some are missing.
    const std::string shown = words.size() > count ? words[count]
                              : words.empty()      ? std::string()
                                                   : words.back();
    return bad(shown, {usage, 0});
}

// The writer works directly on the buffer's own string, so done() waits until the writer's scope
// has closed.
void WorksheetAnswer::answer(const std::function<void(JsonWriter&)>& fields,
                             const chem::AnswerWorking& working) {
    {
        JsonWriter json(out_.text());
        json.beginObject();
        fields(json);
        WriteWorking(json, working, steps());
        json.endObject().endLine();
    }
    out_.done();
}

// Taken by value, so the working can be added to the text before one single put.
void WorksheetAnswer::answer(std::string text, const chem::AnswerWorking& working) {
    AppendWorkingText(text, working, steps());
    out_.put(text);
}

}  // namespace portalix
