// The words of a field's text, for fields that take several items
// ("H2=4.0g O2=2mol", "C=40.00%, H=6.71%").
#pragma once

#include <string_view>

namespace portalix {

// Calls `each(word, offset)` for every run of characters that are not in
// `separators`, with its offset in `text` (for the columns of errors).
template <class Each>
void ForEachWord(std::string_view text, Each each, std::string_view separators = " ") {
    size_t i = 0;
    while (i < text.size()) {
        i = text.find_first_not_of(separators, i);
        if (i == std::string_view::npos) return;
        size_t end = text.find_first_of(separators, i);
        if (end == std::string_view::npos) end = text.size();
        each(text.substr(i, end - i), i);
        i = end;
    }
}

// Whether the text has anything but blanks.
inline bool Filled(std::string_view text) {
    return text.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace portalix
