// A table for people: a heading row and rows of cells, each column as wide
// as its widest cell; numbers right-aligned or lined up on their decimal
// points.
#pragma once

#include <string>
#include <vector>

namespace portalix {

enum class Align { Left, Right, Decimal };

struct TextTable {
    std::vector<Align> align;                    // per column; missing ones are left-aligned
    std::vector<std::vector<std::string>> rows;  // the first is the heading

    // Each row indented by two spaces, columns two apart, no trailing spaces.
    void appendTo(std::string& out) const;
};

// A number in a column of numbers lined up on the decimal point: the whole
// part right-aligned in `wholeWidth`, the point and decimals padded to
// `fractionWidth` columns ("98    ", "249.68 ", " 18.015").
void AppendOnPoint(std::string& out, const std::string& number, size_t wholeWidth,
                   size_t fractionWidth);

}  // namespace portalix
