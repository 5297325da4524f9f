// One JSON object a line.  Text that is not UTF-8 (only an input echoed in
// an error can be) is replaced, never a reason to fail.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace portalix {

inline void AppendJsonLine(std::string& out, const nlohmann::ordered_json& object) {
    out.append(object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    out.push_back('\n');
}

}  // namespace portalix
