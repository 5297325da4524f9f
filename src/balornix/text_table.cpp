/*
 * Lays out a table in two passes over the rows: the first finds the widths of each column, the
 * second pads the cells to them and writes the lines. Decimal columns keep one width for the
 * digits before the point and one from the point on, so numbers can be lined up; their heading is
 * measured as plain text.
 */
#include "balornix/text_table.h"

#include <algorithm>

#include "balornix/text_columns.h"

namespace portalix {

namespace {

// A heading over a decimal column is right-aligned.
struct Widths {
    size_t all = 0, whole = 0, fraction = 0;
};

// A number with no point is all whole part: both 98 and 18.015 give 2.
size_t PointAt(const std::string& number) {
    const size_t point = number.find('.');
    return point == std::string::npos ? number.size() : point;
}

}  // namespace

void AppendOnPoint(std::string& out, const std::string& number, size_t wholeWidth,
                   size_t fractionWidth) {
    const size_t point = PointAt(number);
    if (point < wholeWidth) out.append(wholeWidth - point, ' ');
    out.append(number);
    // The point itself is counted, so 18.015 gives 4 and 98 gives 0.
    const size_t fraction = number.size() - point;
    if (fraction < fractionWidth) out.append(fractionWidth - fraction, ' ');
}

void TextTable::appendTo(std::string& out) const {
    std::vector<Widths> widths;
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (widths.size() < row.size()) widths.resize(row.size());
        for (size_t i = 0; i < row.size(); ++i) {
            Widths& w = widths[i];
            if (r > 0 && i < align.size() && align[i] == Align::Decimal) {
                w.whole = std::max(w.whole, PointAt(row[i]));
                w.fraction = std::max(w.fraction, row[i].size() - PointAt(row[i]));
                // The two maxima may come from different rows: 249.68 and 18.015 need 3 + 4 = 7
                // columns, though each is 6 long.
                w.all = std::max(w.all, w.whole + w.fraction);
            } else {
                w.all = std::max(w.all, DisplayWidth(row[i]));
            }
        }
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::string line = "  ";
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) line.append("  ");
            const Align a = i < align.size() ? align[i] : Align::Left;
            const Widths& w = widths[i];
            if (a == Align::Decimal && r > 0) {
                // Lined up numbers, the block right-aligned under a wider heading.
                line.append(w.all - (w.whole + w.fraction), ' ');
                AppendOnPoint(line, row[i], w.whole, w.fraction);
            } else if (a == Align::Left) {
                AppendPadded(line, row[i], w.all);
            } else {
                AppendRightAligned(line, row[i], w.all);
            }
        }
        // In a line of nothing but spaces the search gives npos, and adding 1 wraps to 0, so the
        // whole line is emptied.
        line.erase(line.find_last_not_of(' ') + 1);
        out.append(line).push_back('\n');
    }
}

}  // namespace portalix
