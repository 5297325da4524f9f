#include "toolkit/placement.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace portalix {
namespace {

// A placement off the 80x25 screen is refused where it is made, not mended
// into another place the caller never asked for; the last cell of each
// range is still taken.
TEST(PlacementValue, OffTheScreenIsRefusedAndTheEdgesAreTaken) {
    struct Case {
        const char* what;
        std::function<Placement()> make;
        bool refused;
    } cases[] = {
        {"quadrant -1", [] { return Placement::Quadrant(-1); }, true},
        {"quadrant 0", [] { return Placement::Quadrant(0); }, false},
        {"quadrant 4", [] { return Placement::Quadrant(4); }, false},
        {"quadrant 5", [] { return Placement::Quadrant(5); }, true},
        {"row 0", [] { return Placement::At(0, 10); }, true},
        {"row 1", [] { return Placement::At(1, 10); }, false},
        {"row 24", [] { return Placement::At(24, 10); }, false},
        {"row 25", [] { return Placement::At(25, 10); }, true},
        {"column 0", [] { return Placement::At(5, 0); }, true},
        {"column 1", [] { return Placement::At(5, 1); }, false},
        {"column 80", [] { return Placement::At(5, 80); }, false},
        {"column 81", [] { return Placement::At(5, 81); }, true},
        {"centred on row 0", [] { return Placement::RowCentred(0); }, true},
        {"centred on row 24", [] { return Placement::RowCentred(24); }, false},
        {"centred on row 25", [] { return Placement::RowCentred(25); }, true},
        // A 200x50 page has room to its own edges.
        {"row 49 of 50",
         [] {
             return Placement::At(49, 200, {50, 200});
         },
         false},
        {"row 50 of 50",
         [] {
             return Placement::At(50, 10, {50, 200});
         },
         true},
        {"column 201 of 200",
         [] {
             return Placement::At(5, 201, {50, 200});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refused)
            EXPECT_THROW(c.make(), std::out_of_range);
        else
            EXPECT_NO_THROW(c.make());
    }
}

// The texts a documented routine is given are still mended as they always
// were: the same texts give those placements, never a refusal.
TEST(PlacementValue, TextsAreMendedIntoPlacements) {
    struct Case {
        const char* text;
        Placement want;
    } cases[] = {
        {"3", Placement::Quadrant(3)},   {"5", Placement::Quadrant(0)},
        {"abc", Placement::Quadrant(0)}, {"25:10", Placement::At(2, 10)},
        {":7", Placement::At(1, 7)},  // the empty row given
        {"4:0", Placement::At(4, 2)},    {"4:81", Placement::RowCentred(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadPlacement(c.text, 1), c.want);
    }
    const PageSize wide{50, 200};
    EXPECT_EQ(ReadPlacement("30:150", 1, wide), Placement::At(30, 150, wide));
    EXPECT_EQ(ReadPlacement("30:201", 1, wide), Placement::RowCentred(30, wide));
    EXPECT_EQ(ReadPlacement("50:3", 1, wide), Placement::At(2, 3, wide));
    // Centred across the page: 100 - 25 and 40 - 25.
    EXPECT_EQ(Placement::RowCentred(3, wide).columnFor(50), 75);
    EXPECT_EQ(Placement::RowCentred(3).columnFor(50), 15);
}

}  // namespace
}  // namespace portalix
