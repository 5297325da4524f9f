/*
 * Builds the messages for bad input and sends them out, as text for standard error and, in JSON
 * mode, also as an object among the answers. The Append functions only add to a string; the Report
 * functions put any JSON into the OutputBuffer, flush it, and then write to `err`. A
 * chem::ChemError holds its first fault itself and the others in `more`, so both forms treat the
 * first apart from the rest.
 */
#include "balornix/input_errors.h"

#include "balornix/json_writer.h"
#include "balornix/text_columns.h"

namespace portalix {

namespace {

// A `line` or `column` of 0 means there is none, and that part is left out. Empty input is shown
// as (empty), so the message still has something in the input's place.
void AppendFault(std::string& out, std::string_view input, const chem::ChemFault& fault,
                 size_t line) {
    out.append("balornix: ");
    if (line > 0) out.append("line ").append(std::to_string(line)).append(": ");
    if (input.empty())
        out.append("(empty)");
    else
        AppendShownInput(out, input);
    if (fault.column > 0) out.append(": column ").append(std::to_string(fault.column));
    out.append(": ").append(fault.message).push_back('\n');
}

}  // namespace

void AppendInputError(std::string& out, std::string_view input, const chem::ChemError& error,
                      size_t line) {
    AppendFault(out, input, {error.message, error.column}, line);
    for (const chem::ChemFault& fault : error.more) AppendFault(out, input, fault, line);
}

void AppendInputErrorJson(std::string& out, const char* field, std::string_view input,
                          const chem::ChemError& error, size_t line) {
    JsonWriter json(out);
    // `field` becomes a key, which JsonWriter writes unescaped, so it must be a name of the
    // program's own; `input` is a value and is escaped.
    json.beginObject().field(field, input);
    json.field("error", error.message).field("column", error.column);
    if (!error.more.empty()) {
        // The array repeats the first fault so that it is complete by itself: two entries in
        // `more` make three here.
        json.key("errors").beginArray();
        json.beginObject().field("error", error.message).field("column", error.column).endObject();
        for (const chem::ChemFault& fault : error.more)
            json.beginObject()
                .field("error", fault.message)
                .field("column", fault.column)
                .endObject();
        json.endArray();
    }
    if (line > 0) json.field("line", line);
    json.endObject().endLine();
}

void ReportInputError(OutputBuffer& out, std::FILE* err, bool json, const char* field,
                      std::string_view input, const chem::ChemError& error, size_t line) {
    if (json) AppendInputErrorJson(out.text(), field, input, error, line);
    out.flush();
    std::string message;
    AppendInputError(message, input, error, line);
    std::fputs(message.c_str(), err);
}

void ReportLineTooLong(OutputBuffer& out, std::FILE* err, bool json, size_t line, size_t longest) {
    const std::string what = "line " + std::to_string(line) + " is too long: more than " +
                             std::to_string(longest) + " bytes";
    // endLine() moves the temporary writer's text into the buffer, so the flush below includes it.
    if (json)
        JsonWriter(out.text())
            .beginObject()
            .field("line", line)
            .field("error", what)
            .endObject()
            .endLine();
    out.flush();
    std::fprintf(err, "balornix: %s\n", what.c_str());
}

}  // namespace portalix
