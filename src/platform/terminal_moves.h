// The shortest way to move a terminal's cursor between two cells of the
// page: absolute, relative, or with carriage return and line feeds.
#pragma once

#include <string>

namespace portalix {

// Where the terminal's cursor is known to stand, 1-based; 0 when unknown.
// `kPastLastColumn` is the column after a write into the last one, where
// only a carriage return or an absolute move is certain to work (the
// terminal may be waiting to wrap).
struct CursorPlace {
    static constexpr int kPastLastColumn = 81;
    int row = 0, column = 0;
    bool operator==(const CursorPlace&) const = default;
};

// The bytes that take the cursor from `from` to the cell `to` (both 1-based
// and on the page).  Line feeds are used below rows that exist, so nothing
// scrolls; the terminal is in raw output (a line feed moves straight down).
std::string CursorMove(CursorPlace from, CursorPlace to);

}  // namespace portalix
