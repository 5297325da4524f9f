#include "calculator/report.h"

namespace portalix {

std::string Fit(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string RightIn(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace portalix
