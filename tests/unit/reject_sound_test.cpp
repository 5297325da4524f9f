// Keys without effect: each sounds the reject tones in the background, a
// burst of them once, and none holds up the keys that follow.
#include "toolkit/reject_sound.h"

#include <gtest/gtest.h>

#include "calculator/calculator.h"
#include "routines/choice_box.h"
#include "routines/poplist.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using test::RejectSounds;

constexpr double kTyped = 1.0;                  // when the keys come
const std::string kJunk = keys::Extended(134);  // F12, which nothing takes

void TypeJunkThenEsc(SimMachine& m, int junk) {
    for (int k = 0; k < junk; ++k) m.typeKey(kJunk, kTyped);
    m.typeKey(keys::kEsc, kTyped);
}

// A hundred junk keys pasted, then Esc: answered at once on the virtual
// clock, with one sound for the burst (a hundred sounds of 0.22 s each
// held Esc back by 22 s).
TEST(RejectSound, ABurstOfJunkKeysIsDroppedAtOnceWithOneSound) {
    struct Case {
        const char* what;
        void (*run)(SimMachine&);
        double answered;  // seconds after the keys, on the virtual clock
    } cases[] = {
        {"pop-up list",
         [](SimMachine& m) {
             TextArray items(1, {"Apple", "Banana", "Cherry"});
             std::string title = "Pick", placement = "0";
             int16_t page = 3, shadow = 0, selection = 1, result = 0;
             POPLIST(m, title, page, 3, items, 0, 7, 15, 1, placement, shadow, selection, result);
             EXPECT_EQ(result, -1);
         },
         0},
        {"prompt box",
         [](SimMachine& m) {
             TextArray lines{5, {"Save the changes?"}};
             std::string placement = "0", title = "Quit", yes = "Yes", no = "No";
             int16_t choice = 0;
             ChoiceBox(m, 0, lines, placement, title, yes, "Yy", no, "Nn", 0, choice);
             EXPECT_EQ(choice, -1);
         },
         0},
        // Esc asks whether to leave; Yes comes half a second later.
        {"the calculator's menu",
         [](SimMachine& m) {
             m.typeKeys({"y", keys::kEnter}, kTyped + 0.5);
             RunCalculator(m);
         },
         0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimMachine m;
        TypeJunkThenEsc(m, 100);
        c.run(m);
        EXPECT_LT(m.elapsed() - kTyped - c.answered, 0.05);
        EXPECT_EQ(RejectSounds(m), 1);
    }
}

TEST(RejectSound, PlaysItsThreeTonesInTurnWithoutWaitingForThem) {
    SimMachine m;
    const double start = m.elapsed();
    RejectSound(m);
    EXPECT_EQ(m.elapsed(), start);
    ASSERT_EQ(m.tones.size(), 3u);
    const double tick = 1 / pc::kTicksPerSecond;
    const int expected[3][2] = {{1000, 1}, {1500, 2}, {500, 1}};
    const double starts[3] = {0, tick, 3 * tick};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.tones[i].hertz, expected[i][0]);
        EXPECT_EQ(m.tones[i].ticks, expected[i][1]);
        EXPECT_NEAR(m.tones[i].at - start, starts[i], 1e-9);
    }
    EXPECT_TRUE(m.sounding());
}

// A key refused while the last sound still plays is part of its burst;
// one refused after it has ended sounds again.
TEST(RejectSound, ASoundEndedLetsTheNextRefusalSound) {
    const double length = 4 / pc::kTicksPerSecond;
    for (double gap : {0.0, length * 0.9, length * 1.1, 1.0}) {
        SCOPED_TRACE(gap);
        SimMachine m;
        RejectSound(m);
        m.idle(gap);
        RejectSound(m);
        EXPECT_EQ(RejectSounds(m), gap < length ? 1 : 2);
    }
}

}  // namespace
}  // namespace portalix
