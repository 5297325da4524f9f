#include "balornix/input_errors.h"

#include "balornix/json_line.h"
#include "balornix/shown_text.h"

namespace portalix {

void AppendInputError(std::string& out, std::string_view input, const chem::ChemError& error,
                      size_t line) {
    out.append("balornix: ");
    if (line > 0) out.append("line ").append(std::to_string(line)).append(": ");
    if (input.empty())
        out.append("(empty)");
    else
        AppendShownInput(out, input);
    if (error.column > 0) out.append(": column ").append(std::to_string(error.column));
    out.append(": ").append(error.message).push_back('\n');
}

nlohmann::ordered_json InputErrorJson(const char* field, std::string_view input,
                                      const chem::ChemError& error) {
    return {{field, input}, {"error", error.message}, {"column", error.column}};
}

void ReportInputError(OutputBuffer& out, std::FILE* err, bool json, const char* field,
                      std::string_view input, const chem::ChemError& error, size_t line) {
    if (json) AppendJsonLine(out.text(), InputErrorJson(field, input, error));
    out.flush();
    std::string message;
    AppendInputError(message, input, error, line);
    std::fputs(message.c_str(), err);
}

chem::ChemError LineTooLong(size_t longest) {
    return {"the line is longer than " + std::to_string(longest) + " bytes", 0};
}

}  // namespace portalix
