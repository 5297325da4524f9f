#include "toolkit/setquad.h"

namespace portalix {

namespace {

// Where a placement's centre stands across and down the page, and how it
// is pulled inward: upper placements keep row - H >= 1, lower ones
// row + H <= 23, right ones column + W <= 79, left ones column - W >= 0
// (on the 80x25 screen; the last row but two and the last column but one
// of a larger page).
enum class Across { Centre, Left, Right };
enum class Down { Centre, Upper, Lower };

struct QuadrantPull {
    Across across;
    Down down;
};

constexpr QuadrantPull kPlacements[] = {
    {Across::Centre, Down::Centre},  // 0 screen centre: 12, 40
    {Across::Left, Down::Upper},     // 1 upper left: 7, 20
    {Across::Right, Down::Upper},    // 2 upper right: 7, 60
    {Across::Right, Down::Lower},    // 3 lower right: 18, 60
    {Across::Left, Down::Lower},     // 4 lower left: 18, 20
};

int RowOf(Down down, PageSize page) {
    const int upper = (page.rows - 1) / 4 + 1;
    return down == Down::Centre  ? (page.rows - 1) / 2
           : down == Down::Upper ? upper
                                 : page.rows - upper;
}

int ColumnOf(Across across, PageSize page) {
    const int left = page.columns / 4;
    return across == Across::Centre ? page.columns / 2
           : across == Across::Left ? left
                                    : page.columns - left;
}

}  // namespace

void SETQUAD(int16_t& quadrant, int16_t& centreRow, int16_t& centreColumn, int16_t boxWidth,
             int16_t boxHeight, int16_t& status, PageSize page) {
    status = 0;
    if (quadrant < 0 || quadrant > 4) {
        quadrant = 0;
        status = -2;
        centreRow = static_cast<int16_t>(RowOf(Down::Centre, page));
        centreColumn = static_cast<int16_t>(ColumnOf(Across::Centre, page));
        return;
    }
    const QuadrantPull& p = kPlacements[quadrant];
    const int w = boxWidth / 2;
    const int h = boxHeight / 2;
    int column = ColumnOf(p.across, page);
    int row = RowOf(p.down, page);
    if (p.across == Across::Left && w >= column) column = w;
    if (p.across == Across::Right && w + column >= page.columns) column = page.columns - 1 - w;
    if (p.down == Down::Upper && row - h < 1) row = h + 1;
    if (p.down == Down::Lower && row + h > page.rows - 2) row = page.rows - 2 - h;
    centreRow = static_cast<int16_t>(row);
    centreColumn = static_cast<int16_t>(column);
}

}  // namespace portalix
