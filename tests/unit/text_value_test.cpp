/*
 * Checks how text becomes a number and how a number is rounded to a 16-bit integer.
 */
#include "toolkit/text_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace portalix {
namespace {

TEST(TextValue, ReadsTheLeadingNumberIgnoringBlanks) {
    struct Case {
        std::string text;
        double value;
    } cases[] = {
        {"", 0},    {"abc", 0},   {"12", 12},   {"  3 ", 3}, {"1 2", 12},         {"-4", -4},
        {"+ 5", 5}, {"2.5", 2.5}, {".5x", 0.5}, {"7:10", 7}, {"1e2", 100},        {"1D-1", 0.1},
        {"3e", 3},  {"3e+", 3},   {"-", 0},     {".", 0},    {"1e999", HUGE_VAL}, {"0x1F", 0},
    };
    // Blanks between digits are skipped, D marks an exponent like E, and an exponent without
    // digits is dropped: "3e+" gives 3.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextValue(c.text), c.value) << c.text;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourAndLargeValuesAreHeld) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-0.5), 0);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
    // Results are held to -32768..32767, infinities included.
    EXPECT_EQ(RoundHalfEven(1e9), 32767);
    EXPECT_EQ(RoundHalfEven(-HUGE_VAL), -32768);
}

}  // namespace
}  // namespace portalix
