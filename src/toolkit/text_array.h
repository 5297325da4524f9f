// An array of texts with any lower bound, as the toolkit's callers keep
// their message lines and list items.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace portalix {

struct TextArray {
    int lowerBound = 0;
    std::vector<std::string> texts;

    TextArray() = default;
    TextArray(int lower, std::vector<std::string> elements)
        : lowerBound(lower), texts(std::move(elements)) {}

    // The element at `index`; an index outside the array reads as an empty
    // text rather than memory beyond it.
    const std::string& at(int index) const {
        static const std::string kEmpty;
        const long k = static_cast<long>(index) - lowerBound;
        return k >= 0 && k < static_cast<long>(texts.size()) ? texts[static_cast<size_t>(k)]
                                                             : kEmpty;
    }
};

}  // namespace portalix
