/*
 * Checks SETQUAD against a table of quadrants and box sizes: the centre it gives, the quadrant it
 * hands back and its status.
 */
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

}  // namespace
}  // namespace portalix
