// The drawing rhythm of the terminal machine on a virtual clock: when a
// change goes out, and what the status port's retrace signal does.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include "platform/day_clock.h"
#include "platform/terminal_retrace.h"

namespace portalix {
namespace {

constexpr int64_t kFrame = 1000;

TEST(FramePacerTest, TheFirstFrameGoesOutAtOnceWhetherTheProgramWorksOrWaits) {
    for (bool waiting : {false, true}) {
        FramePacer p(kFrame);
        EXPECT_FALSE(p.dueWaiting(0));
        EXPECT_FALSE(p.wakeAt());
        p.changed(5);
        EXPECT_TRUE(p.pending());
        EXPECT_EQ(p.wakeAt(), 5);
        if (waiting) {
            EXPECT_TRUE(p.dueWaiting(5));
        } else {
            // Working, a change is held a frame for the burst to end.
            EXPECT_FALSE(p.dueWorking(5 + kFrame - 1));
            EXPECT_TRUE(p.dueWorking(5 + kFrame));
        }
    }
}

TEST(FramePacerTest, FramesFollowEachOtherAtMostOneAFrameTime) {
    FramePacer p(kFrame);
    p.changed(0);
    p.drew(0, true);
    EXPECT_FALSE(p.pending());
    p.changed(300);
    p.changed(600);  // the same change seen again
    EXPECT_FALSE(p.dueWaiting(999));
    EXPECT_EQ(p.wakeAt(), kFrame);
    EXPECT_TRUE(p.dueWaiting(kFrame));
    // Working on, held a frame since it was first seen.
    EXPECT_FALSE(p.dueWorking(1299));
    EXPECT_TRUE(p.dueWorking(1300));
}

TEST(FramePacerTest, ADrawingThatSentNothingIsNoFrame) {
    FramePacer p(kFrame);
    p.changed(0);
    p.drew(0, true);
    p.changed(2000);
    p.drew(2000, false);  // the page changed back
    p.changed(2100);
    EXPECT_TRUE(p.dueWaiting(2100));
}

TEST(RetraceClockTest, UnpacedTheSignalComesAndGoesAndNobodyWaits) {
    retrace::Clock clock(false);
    int changes = 0;
    bool last = false;
    for (int i = 0; i < 5000; ++i) {
        auto r = clock.read(0);
        EXPECT_EQ(r.holdNs, 0);
        if (i > 0 && r.up != last) ++changes;
        last = r.up;
    }
    EXPECT_EQ(changes, 4999);  // every read sees the next change
}

TEST(RetraceClockTest, PacedAReaderMoreThanAFrameAheadWaitsForTheDisplay) {
    retrace::Clock clock(true);
    const int64_t start = 10 * retrace::kFrameNs;  // the start of a frame
    int64_t held = 0;
    int frames = 0;
    // Waiting for the vertical retrace again and again without the clock
    // moving: the first frame's worth goes at once, then each one waits.
    for (int i = 0; i < 3 * 2 * 401 && held == 0; ++i) {
        auto r = clock.read(start);
        held = r.holdNs;
        frames = i;
    }
    EXPECT_GT(held, 0);
    EXPECT_LE(held, retrace::kFrameNs);
    EXPECT_GT(frames, 2 * 400);  // a frame's lines read without a hold
    // Once the real clock has caught up, reading is free again.
    EXPECT_EQ(clock.read(start + 3 * retrace::kFrameNs).holdNs, 0);
}

TEST(DayClockTest, CarriesTheStartTimeOnAndPassesMidnight) {
    const int64_t t0 = 123456789;
    DayClock clock(23 * 3600 + 59 * 60 + 58.5, t0);
    TimeOfDay t = clock.at(t0);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.second, 58);
    EXPECT_EQ(t.hundredths, 50);
    t = clock.at(t0 + 1'490'000'000);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.hundredths, 99);
    t = clock.at(t0 + 2'000'000'000);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.second, 0);
    EXPECT_EQ(t.hundredths, 50);
    t = clock.at(t0 + int64_t{86400} * 1'000'000'000 * 3);  // days later, the same time
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.second, 58);
}

}  // namespace
}  // namespace portalix
