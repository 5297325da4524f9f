// An array of texts with any lower bound, as the toolkit's callers keep
// their message lines and list items: texts of its own, or a view of texts
// that a caller keeps elsewhere (a long list is then not copied).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace portalix {

// Texts kept by a caller, read one at a time, counted from 0.
class TextSource {
  public:
    virtual ~TextSource() = default;
    virtual int size() const = 0;
    virtual std::string_view text(int k) const = 0;
};

struct TextArray {
    int lowerBound = 0;
    std::vector<std::string> texts;
    const TextSource* source = nullptr;  // when set, the texts are its

    TextArray() = default;
    TextArray(int lower, std::vector<std::string> elements)
        : lowerBound(lower), texts(std::move(elements)) {}
    // `s` must outlive the array.
    TextArray(int lower, const TextSource& s) : lowerBound(lower), source(&s) {}

    // The element at `index`, of either kind; an index outside the array
    // reads as an empty text.
    std::string_view view(int index) const {
        if (!source) return at(index);
        const long k = static_cast<long>(index) - lowerBound;
        return k >= 0 && k < source->size() ? source->text(static_cast<int>(k))
                                            : std::string_view();
    }

    // The element at `index` of an array with texts of its own; an index
    // outside the array reads as an empty text rather than memory beyond it.
    const std::string& at(int index) const {
        static const std::string kEmpty;
        const long k = static_cast<long>(index) - lowerBound;
        return k >= 0 && k < static_cast<long>(texts.size()) ? texts[static_cast<size_t>(k)]
                                                             : kEmpty;
    }
};

}  // namespace portalix
