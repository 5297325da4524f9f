/*
 * Joins words without their blanks and keeps each character's offset, so that an error's column
 * can be led back to the field.
 */
#include "calculator/field_words.h"

#include <algorithm>

namespace portalix {

void Squeezed::append(std::string_view word, size_t offset) {
    for (size_t i = 0; i < word.size(); ++i) {
        text += word[i];
        at.push_back(offset + i);
    }
}

int Squeezed::fieldColumn(int column) const {
    if (at.empty()) return std::max(column, 1);
    // In "250 cm3" column 4 is the c: at[3] is 4, which gives column 5.
    const size_t k = std::min(static_cast<size_t>(std::max(column, 1) - 1), at.size() - 1);
    return static_cast<int>(at[k]) + 1;
}

Squeezed WithoutBlanks(std::string_view text, size_t offset) {
    Squeezed s;
    ForEachWord(text, [&](std::string_view word, size_t at) { s.append(word, offset + at); });
    return s;
}

}  // namespace portalix
