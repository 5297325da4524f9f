// Placement texts of the prompt box and the pop-up list: a quadrant number
// for SETQUAD, or a row and a column separated by ":".
#pragma once

#include <cstdint>
#include <string>

namespace portalix {

inline bool IsRowColumnPlacement(const std::string& placement) {
    return placement.find(':') != std::string::npos;
}

// The quadrant a text names, rounded; anything outside 0-4 is the centre, 0.
int16_t QuadrantPlacement(const std::string& placement);

struct PlacementCell {
    int16_t row, column;
};

// Reads the row and column form and rewrites `placement` as "0" row ":" "0"
// column.  The text is trimmed of blanks first; an empty row part reads as
// `emptyRow`, an empty column part as 0.  A row outside 1-24 becomes 2; a
// column below 1 becomes 2, one above 80 becomes `centredColumn`.
PlacementCell RowColumnPlacement(std::string& placement, const std::string& emptyRow,
                                 int16_t centredColumn);

}  // namespace portalix
