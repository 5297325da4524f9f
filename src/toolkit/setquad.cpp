#include "toolkit/setquad.h"

#include "platform/machine.h"

namespace portalix {

namespace {

// How a placement pulls its centre inward: upper placements keep
// row - H >= 1, lower ones row + H <= 23, right ones column + W <= 79, left
// ones column - W >= 0.
enum class ColumnRule { None, Left, Right };
enum class RowRule { None, Upper, Lower };

struct QuadrantPull {
    int16_t row, column;
    ColumnRule columnRule;
    RowRule rowRule;
};

constexpr QuadrantPull kPlacements[] = {
    {12, 40, ColumnRule::None, RowRule::None},    // 0 screen centre
    {7, 20, ColumnRule::Left, RowRule::Upper},    // 1 upper left
    {7, 60, ColumnRule::Right, RowRule::Upper},   // 2 upper right
    {18, 60, ColumnRule::Right, RowRule::Lower},  // 3 lower right
    {18, 20, ColumnRule::Left, RowRule::Lower},   // 4 lower left
};

}  // namespace

void SETQUAD(int16_t& quadrant, int16_t& centreRow, int16_t& centreColumn, int16_t boxWidth,
             int16_t boxHeight, int16_t& status) {
    status = 0;
    if (quadrant < 0 || quadrant > 4) {
        quadrant = 0;
        status = -2;
        centreRow = kPlacements[0].row;
        centreColumn = kPlacements[0].column;
        return;
    }
    const QuadrantPull& p = kPlacements[quadrant];
    const int w = boxWidth / 2;
    const int h = boxHeight / 2;
    int column = p.column;
    int row = p.row;
    if (p.columnRule == ColumnRule::Left && w >= 20) column = w;
    if (p.columnRule == ColumnRule::Right && w + 60 >= pc::kColumns) column = pc::kColumns - 1 - w;
    if (p.rowRule == RowRule::Upper && row - h < 1) row = h + 1;
    if (p.rowRule == RowRule::Lower && row + h > 23) row = 23 - h;
    centreRow = static_cast<int16_t>(row);
    centreColumn = static_cast<int16_t>(column);
}

}  // namespace portalix
