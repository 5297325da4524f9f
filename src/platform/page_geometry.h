// Where the text page (80x25, or larger as made) stands on a terminal of any size.  On a larger
// terminal the page is centred; on a smaller one it is shifted so that the
// part the program needs (the whole page, or a box on it) is in view, and
// when that part cannot be in view the terminal shows a notice instead.
#pragma once

#include <algorithm>

#include "platform/machine.h"

namespace portalix {

// A rectangle of page cells, 1-based and inclusive.
struct PageArea {
    int top = 1, left = 1, bottom = pc::kRows, right = pc::kColumns;
    int rows() const { return bottom - top + 1; }
    int columns() const { return right - left + 1; }
    bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    bool operator==(const PageArea&) const = default;
};

inline PageArea WholePage(PageSize page) {
    return {1, 1, page.rows, page.columns};
}

struct PageGeometry {
    int rows = pc::kRows, columns = pc::kColumns;  // the terminal's
    PageSize page;
    PageArea needed;
    // Terminal row = page row + rowOffset; the same for columns.
    int rowOffset = 0, columnOffset = 0;
    PageArea inView;   // the page cells the terminal shows
    bool fits = true;  // the needed cells are all in view

    static PageGeometry Of(int rows, int columns, const PageArea& needed = {}, PageSize page = {}) {
        PageGeometry g;
        g.rows = rows;
        g.columns = columns;
        g.page = page;
        g.needed = needed;
        g.fits = rows >= needed.rows() && columns >= needed.columns();
        auto offset = [](int size, int pageSize, int first, int last) {
            // Centred, then moved so that the needed cells are in view.
            const int centred =
                size >= pageSize ? (size - pageSize) / 2 : -((pageSize - size + 1) / 2);
            const int lowest = 1 - first, highest = size - last;
            return highest >= lowest ? std::clamp(centred, lowest, highest) : lowest;
        };
        g.rowOffset = offset(rows, page.rows, needed.top, needed.bottom);
        g.columnOffset = offset(columns, page.columns, needed.left, needed.right);
        g.inView = {std::max(1, 1 - g.rowOffset), std::max(1, 1 - g.columnOffset),
                    std::min(page.rows, rows - g.rowOffset),
                    std::min(page.columns, columns - g.columnOffset)};
        return g;
    }

    // The terminal shows the page cell for cell, nothing around it.
    bool exact() const { return rows == page.rows && columns == page.columns; }
    bool operator==(const PageGeometry&) const = default;
};

}  // namespace portalix
