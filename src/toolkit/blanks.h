// Blank handling of the toolkit's texts: only the blank character counts.
#pragma once

#include <string>

namespace portalix {

inline std::string TrimBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

inline std::string Blanks(long count) {
    return std::string(count > 0 ? static_cast<size_t>(count) : 0, ' ');
}

}  // namespace portalix
