/*
 * Takes the blanks out of typed fields while keeping track of where each character stood, so that
 * a column reported by a reader of the shortened text can be turned back into one of the field.
 * WithoutBlanks fills the text and its offsets together, and ReadMeasure relies on both when its
 * reader fails.
 */
#include "chem/field_words.h"

#include <algorithm>

namespace portalix::chem {

void Squeezed::append(std::string_view word, size_t offset) {
    for (size_t i = 0; i < word.size(); ++i) {
        text += word[i];
        at.push_back(offset + i);
    }
}

int Squeezed::fieldColumn(int column) const {
    if (at.empty()) return std::max(column, 1);
    // For "250 cm3" the offsets are 0 1 2 4 5 6, so column 4 gives k = 3 and field column 5.
    const size_t k = static_cast<size_t>(std::max(column, 1) - 1);
    // Past the end (a unit missing after the number): just after the last.
    if (k >= at.size()) return static_cast<int>(at.back() + 1 + (k - at.size())) + 1;
    return static_cast<int>(at[k]) + 1;
}

Squeezed WithoutBlanks(std::string_view text, size_t offset) {
    Squeezed s;
    ForEachWord(text, [&](std::string_view word, size_t at) { s.append(word, offset + at); });
    return s;
}

std::string Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    const size_t end = text.find_last_not_of(' ');
    return start == std::string_view::npos ? "" : std::string(text.substr(start, end - start + 1));
}

ChemError Within(ChemError e, size_t offset) {
    e.column = static_cast<int>(offset) + std::max(e.column, 1);
    return e;
}

Result<Measure> ReadMeasure(Result<Measure> (*read)(std::string_view), std::string_view text) {
    const Squeezed squeezed = WithoutBlanks(text);
    auto measure = read(squeezed.text);
    if (measure) return measure;
    ChemError e = measure.error();
    e.column = squeezed.fieldColumn(e.column);
    return e;
}

}  // namespace portalix::chem
