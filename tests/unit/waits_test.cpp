/*
 * Checks the clock reading and the three waits, WaitOrKey, Pause and WaitAnyKey, on a simulated
 * machine whose clock and keyboard are scripted. Keys are queued with an arrival time before the
 * wait starts; afterwards the tests compare the result code, the simulated time elapsed and the
 * keys still in the buffer. Waits of hours therefore need no real waiting.
 */
#include "startup/waits.h"

#include <string>

#include "test_support.h"

namespace portalix {
namespace {

using namespace std::string_literals;

TEST(SecondsSinceMidnight, ReadsTheClockToTheHundredth) {
    SimMachine::Options o;
    // 46800 + 1500 + 7.25 = 48307.25 seconds.
    o.startSeconds = 13 * 3600 + 25 * 60 + 7.25;
    SimMachine m(o);
    EXPECT_FLOAT_EQ(SecondsSinceMidnight(m), 48307.25f);
}

TEST(WaitOrKey, OutOfRangeDelaysLastOneSecond) {
    // 86400, a full day, is already out of range; the next test shows 86399 still accepted. The
    // delay is passed by reference and comes back as 1.
    for (float asked : {0.0f, -5.0f, 86400.0f, 1e9f}) {
        SimMachine m;
        float seconds = asked;
        int16_t key = 99;
        WaitOrKey(m, seconds, key);
        EXPECT_EQ(seconds, 1.0f) << asked;
        EXPECT_EQ(key, kTimeoutResult);
        EXPECT_NEAR(m.elapsed(), 1.0, 0.011) << asked;
    }
}

TEST(WaitOrKey, LongestDelayIsAcceptedUnchanged) {
    SimMachine m;
    float seconds = 86399;
    int16_t key = 0;
    // This key ends the wait after 5000 seconds, so the delay can be checked for being left alone
    // without running it out.
    m.typeKey("x", 5000);
    WaitOrKey(m, seconds, key);
    EXPECT_EQ(seconds, 86399.0f);
    EXPECT_EQ(key, kOtherKeyResult);
    EXPECT_NEAR(m.elapsed(), 5000, 0.01);
}

TEST(WaitOrKey, KeysGiveTheirCodesAndOnlyOneIsRead) {
    struct Case {
        std::string key;
        int16_t code;
    } cases[] = {
        {"\x1b", kEscResult},                                  // Esc and Ctrl+[
        {"\r", kEnterResult},                                  // Enter and Ctrl+M
        {"\x0c", kCtrlLResult},                                // Ctrl+L
        {"a", kOtherKeyResult},    {"\0;"s, kOtherKeyResult},  // F1
        {"\0H"s, kOtherKeyResult},                             // cursor up
    };
    for (const auto& c : cases) {
        SimMachine m;
        m.typeKeys({c.key, "next"}, 0);  // both waiting before the call
        float seconds = 3;
        int16_t key = 0;
        WaitOrKey(m, seconds, key);
        EXPECT_EQ(key, c.code) << static_cast<int>(c.key[0]);
        EXPECT_LT(m.elapsed(), 0.01);
        // Had only the zero byte of an extended key been taken, its second half would come out
        // here instead of "next".
        EXPECT_EQ(m.readKey(), "next");  // the extended key went as a whole
    }
}

TEST(WaitOrKey, EndsAtTheKeyOrTheTimeWhicheverComesFirst) {
    struct Case {
        double keyAt;
        float seconds;
        int16_t code;
        // In the first case the key at 2.5 beats the 9 second delay; in the second the delay of 3
        // is over before the key at 3.5.
        double ends;
    } cases[] = {{2.5, 9, kEnterResult, 2.5}, {3.5, 3, kTimeoutResult, 3.0}};
    for (const auto& c : cases) {
        SimMachine m;
        m.typeKey("\r", c.keyAt);
        float seconds = c.seconds;
        int16_t key = 0;
        WaitOrKey(m, seconds, key);
        EXPECT_EQ(key, c.code);
        EXPECT_NEAR(m.elapsed(), c.ends, 0.011);
        EXPECT_LT(m.keyReads, 20);  // it idled instead of spinning
    }
}

TEST(WaitOrKey, AWaitAcrossMidnightLastsTheFullDelay) {
    SimMachine::Options o;
    // Half a second before midnight: the wait ends at 86402.5, which the clock shows as 2.5.
    // Comparing plain clock readings would fail, as the clock drops back to 0 on the way.
    o.startSeconds = 86399.5;
    SimMachine m(o);
    float seconds = 3;
    int16_t key = 0;
    WaitOrKey(m, seconds, key);
    EXPECT_EQ(key, kTimeoutResult);
    EXPECT_NEAR(m.elapsed(), 3.0, 0.011);
    EXPECT_NEAR(SecondsSinceMidnight(m), 2.5, 0.011);
}

TEST(Pause, WaitsTheDelayAndLeavesKeysInTheBuffer) {
    SimMachine m;
    m.typeKey("\x1b", 0.5);
    // Out of range, so Pause too falls back to 1 second. Esc arrives halfway through, yet neither
    // shortens the pause nor leaves the buffer.
    float seconds = -1;
    int16_t key = 5;
    Pause(m, seconds, key);
    EXPECT_EQ(seconds, 1.0f);
    EXPECT_EQ(key, kTimeoutResult);
    EXPECT_NEAR(m.elapsed(), 1.0, 0.011);
    EXPECT_EQ(m.readKey(), "\x1b");
}

TEST(Pause, AcrossMidnight) {
    SimMachine::Options o;
    o.startSeconds = 86399.0;
    SimMachine m(o);
    float seconds = 2;
    int16_t key = 0;
    Pause(m, seconds, key);
    EXPECT_NEAR(m.elapsed(), 2.0, 0.011);
}

TEST(WaitAnyKey, ReturnsOnAKeyAndDiscardsOnlyThatOne) {
    SimMachine m;
    // Both keys arrive together at 4000 seconds, so the z must survive the call that takes the
    // two-character key before it.
    m.typeKeys({"\0P"s, "z"}, 4000);
    WaitAnyKey(m);
    EXPECT_NEAR(m.elapsed(), 4000, 0.01);
    EXPECT_LT(m.keyReads, 20);
    EXPECT_EQ(m.readKey(), "z");
}

TEST(WaitAnyKey, AKeyAlreadyWaitingEndsItAtOnce) {
    SimMachine m;
    m.typeKey("q");
    WaitAnyKey(m);
    // Exactly zero, with no tolerance: a waiting key has to be noticed before any idling.
    EXPECT_EQ(m.elapsed(), 0.0);
}

}  // namespace
}  // namespace portalix
