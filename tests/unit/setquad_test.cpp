#include "toolkit/setquad.h"

#include <gtest/gtest.h>

namespace portalix {
namespace {

TEST(Setquad, CentresAndPullsInwardByTheRulesOfEachPlacement) {
    // Halves drop the fraction. In quadrant 1 a width of 50 gives 25, too much for column 20, so
    // the centre moves to 25; in quadrant 2 a width of 40 gives 79 - 20 = 59. Unknown quadrants
    // fall back to the screen centre with status -2.
    struct Case {
        int16_t quadrant, width, height;
        int16_t row, column, quadrantAfter, status;
    } cases[] = {
        {0, 10, 5, 12, 40, 0, 0},  {0, 200, 60, 12, 40, 0, 0},  // the centre is never pulled
        {1, 30, 9, 7, 20, 1, 0},   {1, 50, 16, 9, 25, 1, 0},    //
        {1, 41, 2, 7, 20, 1, 0},                                // 41 halves to 20: column 20
        {1, 12, 12, 7, 20, 1, 0},  {1, 12, 14, 8, 20, 1, 0},    // H 6 fits, H 7 pulls down
        {2, 40, 2, 7, 59, 2, 0},   {2, 39, 2, 7, 60, 2, 0},     //
        {2, 10, 20, 11, 60, 2, 0},                              //
        {3, 10, 11, 18, 60, 3, 0}, {3, 10, 12, 17, 60, 3, 0},   //
        {3, 60, 2, 18, 49, 3, 0},                               //
        {4, 40, 2, 18, 20, 4, 0},  {4, 44, 20, 13, 22, 4, 0},   //
        {5, 10, 5, 12, 40, 0, -2}, {-1, 100, 50, 12, 40, 0, -2},
    };
    for (const auto& c : cases) {
        // Starting values no case expects, so an output left unset shows up.
        int16_t quadrant = c.quadrant, row = -99, column = -99, status = 99;
        SETQUAD(quadrant, row, column, c.width, c.height, status);
        SCOPED_TRACE(testing::Message()
                     << "quadrant " << c.quadrant << " size " << c.width << "x" << c.height);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(quadrant, c.quadrantAfter);
        EXPECT_EQ(status, c.status);
    }
}

// On a 200x50 page the cells stand as far in as on the 80x25 screen (rows
// 24, 13 and 37, columns 100, 50 and 150) and are pulled inward to that
// page's edges: rows 1 and 48, columns 0 and 199.
TEST(Setquad, OnALargerPageTheCellsStandAsFarInAndArePulledToItsEdges) {
    struct Case {
        int16_t quadrant, width, height, row, column;
    } cases[] = {
        {0, 10, 5, 24, 100},   {0, 190, 48, 24, 100}, {1, 10, 5, 13, 50},   {2, 10, 5, 13, 150},
        {3, 10, 5, 37, 150},   {4, 10, 5, 37, 50},    {1, 120, 30, 16, 60},  // w 60, h 15
        {2, 120, 30, 16, 139}, {3, 120, 30, 33, 139}, {3, 98, 22, 37, 150},  // 150 + 49, 37 + 11
        {3, 100, 24, 36, 149}, {9, 10, 5, 24, 100},
    };
    for (const auto& c : cases) {
        int16_t quadrant = c.quadrant, row = -99, column = -99, status = 99;
        SETQUAD(quadrant, row, column, c.width, c.height, status, PageSize{50, 200});
        SCOPED_TRACE(testing::Message()
                     << "quadrant " << c.quadrant << " size " << c.width << "x" << c.height);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(column, c.column);
    }
}

}  // namespace
}  // namespace portalix
