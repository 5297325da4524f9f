// The words of a field's text, for fields that take several items
// ("H2=4.0g O2=2mol", "C=40.00%, H=6.71%").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chem/amount.h"
#include "chem/chem_result.h"

namespace portalix::chem {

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

// Text with its blanks taken out ("250 cm3" read as 250cm3), and where
// each of its characters stood, so that an error's column in the text read
// points into the field as typed.
struct Squeezed {
    std::string text;
    std::vector<size_t> at;  // offsets in the field, one per character of text

    void append(std::string_view word, size_t offset);
    // The field's column (1-based) of the text's column `column`; past the
    // end, as far past the field's last character.
    int fieldColumn(int column) const;
};

// `text` from its offset `offset` in the field, without its blanks.
Squeezed WithoutBlanks(std::string_view text, size_t offset = 0);

// The text without the blanks around it.
std::string Trimmed(std::string_view text);

// An error of a reader of part of a field, its column moved to count in
// the whole field from `offset` on (an error without a column points at
// the part's start).
ChemError Within(ChemError e, size_t offset);

// A number and its unit, blanks between them allowed ("250 cm3"), read by
// `read`; an error's column counts in `text`.
Result<Measure> ReadMeasure(Result<Measure> (*read)(std::string_view), std::string_view text);

}  // namespace portalix::chem
