#include "balornix/input_errors.h"

#include "balornix/json_line.h"
#include "balornix/shown_text.h"

namespace portalix {

namespace {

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

nlohmann::ordered_json InputErrorJson(const char* field, std::string_view input,
                                      const chem::ChemError& error, size_t line) {
    nlohmann::ordered_json j = {{field, input}, {"error", error.message}, {"column", error.column}};
    if (!error.more.empty()) {
        nlohmann::ordered_json all = nlohmann::ordered_json::array();
        all.push_back({{"error", error.message}, {"column", error.column}});
        for (const chem::ChemFault& fault : error.more)
            all.push_back({{"error", fault.message}, {"column", fault.column}});
        j["errors"] = std::move(all);
    }
    if (line > 0) j["line"] = line;
    return j;
}

void ReportInputError(OutputBuffer& out, std::FILE* err, bool json, const char* field,
                      std::string_view input, const chem::ChemError& error, size_t line) {
    if (json) AppendJsonLine(out.text(), InputErrorJson(field, input, error, line));
    out.flush();
    std::string message;
    AppendInputError(message, input, error, line);
    std::fputs(message.c_str(), err);
}

void ReportLineTooLong(OutputBuffer& out, std::FILE* err, bool json, size_t line, size_t longest) {
    const std::string what = "line " + std::to_string(line) + " is too long: more than " +
                             std::to_string(longest) + " bytes";
    if (json) AppendJsonLine(out.text(), {{"line", line}, {"error", what}});
    out.flush();
    std::fprintf(err, "balornix: %s\n", what.c_str());
}

}  // namespace portalix
