/*
 * Breaks lines greedily from the left; an empty line stays as one empty line.
 */
#include "pxbox/wrap_lines.h"

namespace portalix {

std::vector<std::string> WrapLines(const std::vector<std::string>& lines, size_t width) {
    std::vector<std::string> wrapped;
    for (std::string rest : lines) {
        while (rest.size() > width) {
            // The blank may sit just past the width: "abc def" at width 3 cuts at 3, giving "abc"
            // and "def".
            size_t cut = rest.rfind(' ', width);
            size_t next = cut + 1;  // the blank at the break is dropped
            if (cut == std::string::npos || cut == 0) cut = next = width;
            std::string part = rest.substr(0, cut);
            while (!part.empty() && part.back() == ' ') part.pop_back();
            wrapped.push_back(part);
            rest.erase(0, next);
        }
        wrapped.push_back(rest);
    }
    return wrapped;
}

}  // namespace portalix
