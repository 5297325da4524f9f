/*
 * Turns placement texts into numbers, replacing values out of range with usable ones instead of
 * reporting an error.
 */
#include "toolkit/placement.h"

#include "platform/machine.h"
#include "toolkit/blanks.h"
#include "toolkit/text_value.h"

namespace portalix {

int16_t QuadrantPlacement(const std::string& placement) {
    const int16_t q = RoundHalfEven(TextValue(placement));
    return q < 0 || q > 4 ? int16_t{0} : q;
}

// Needs a ":" in the text, which IsRowColumnPlacement tests. With emptyRow "02", ":12" is read as
// row 2, column 12 and rewritten as "02:012"; "5:" becomes "05:02", its column 0 being raised to
// 2.
PlacementCell RowColumnPlacement(std::string& placement, const std::string& emptyRow,
                                 int16_t centredColumn) {
    placement = TrimBlanks(placement);
    size_t colon = placement.find(':');
    if (colon == 0) {
        placement = emptyRow + placement;
        colon = emptyRow.size();
    }
    PlacementCell cell{};
    cell.row = RoundHalfEven(TextValue(placement.substr(0, colon)));
    if (cell.row < 1 || cell.row > pc::kRows - 1) cell.row = 2;
    if (colon + 1 == placement.size()) placement += "00";
    cell.column = RoundHalfEven(TextValue(placement.substr(colon + 1)));
    if (cell.column < 1 || cell.column > pc::kColumns)
        cell.column = cell.column < 2 ? 2 : centredColumn;
    placement = "0" + std::to_string(cell.row) + ":0" + std::to_string(cell.column);
    return cell;
}

}  // namespace portalix
