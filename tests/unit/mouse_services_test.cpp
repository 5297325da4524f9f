/*
 * Checks the mouse routines against a simulated machine that records each driver call, so a test
 * can assert both the values returned and which calls were made. MouseReset comes first in each
 * test: it looks for a driver, hands back the button count and sets the presence word. That word
 * is read without naming a machine, so a test that skipped the reset could see what an earlier one
 * left.
 */
#include "toolkit/mouse_services.h"

#include <vector>

#include "routines/mouse_state.h"
#include "test_support.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using test::RecordingMachine;
using test::WithMouse;

TEST(MouseServices, NullVectorMeansNoMouseAndNoDriverCall) {
    RecordingMachine m(WithMouse(SimMouse::None));
    int16_t buttons = 7;
    MouseReset(m, buttons);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(MousePresentWord(), 0);

    // Distinct starting values show that these routines leave their arguments untouched without a
    // mouse, rather than zeroing them.
    int16_t x = 11, y = 22, state = 33, l = 44, r = 55;
    MouseShow(m);
    MouseHide(m);
    MouseGetPosition(m, x, y);
    MouseGetState(m, state, x, y);
    MouseSetPosition(m, 8, 8);
    MouseGetPressCounts(m, l, r);
    MouseGetButtons(m, l, r);
    MouseSetLimits(m, 0, 0, 632, 192);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 22);
    EXPECT_EQ(state, 33);
    EXPECT_EQ(l, 44);
    EXPECT_EQ(r, 55);
    EXPECT_TRUE(m.calls.empty());

    // The two info queries differ: without a mouse they clear all four outputs. The OR is 0 only
    // if each one is 0.
    int16_t count = 9;
    MouseGetPressInfo(m, 0, state, count, x, y);
    EXPECT_EQ(state | count | x | y, 0);
    state = count = x = y = 9;
    MouseGetReleaseInfo(m, 1, state, count, x, y);
    EXPECT_EQ(state | count | x | y, 0);
    EXPECT_TRUE(m.calls.empty());
}

// The vector is cleared after the machine is built, so the driver exists but the reset must go by
// the vector and not call it.
TEST(MouseServices, ANulledVectorHidesAnInstalledDriver) {
    RecordingMachine m(WithMouse(SimMouse::Present));
    m.hardware().setMouseVector(0, 0);
    int16_t buttons = 7;
    MouseReset(m, buttons);
    EXPECT_EQ(buttons, 0);
    EXPECT_TRUE(m.calls.empty());
}

// The single call is the reset itself; MouseShow then adds none, because the failed reset left the
// presence word at 0.
TEST(MouseServices, ResetThatAnswersZeroMeansNoMouse) {
    RecordingMachine m(WithMouse(SimMouse::ResetFails));
    int16_t buttons = 7;
    MouseReset(m, buttons);
    EXPECT_EQ(buttons, 0);
    EXPECT_EQ(MousePresentWord(), 0);
    ASSERT_EQ(m.calls.size(), 1u);
    MouseShow(m);
    EXPECT_EQ(m.calls.size(), 1u);
}

TEST(MouseServices, DriverPresentReportsItsButtonsAndServesEveryFunction) {
    RecordingMachine m(WithMouse(SimMouse::Present));
    int16_t buttons = 0;
    MouseReset(m, buttons);
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(MousePresentWord(), 2);

    MouseShow(m);
    EXPECT_TRUE(m.mouse()->pointerShown());
    MouseHide(m);
    EXPECT_FALSE(m.mouse()->pointerShown());

    MouseSetPosition(m, 80, 48);
    int16_t x = 0, y = 0, state = -1;
    MouseGetPosition(m, x, y);
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, 48);

    // Button 1 is bit 1 of the state, hence 2; MouseGetButtons turns that into 0 for left and -1
    // for right.
    m.mouse()->press(1);
    MouseGetState(m, state, x, y);
    EXPECT_EQ(state, 2);
    int16_t leftDown = 5, rightDown = 5;
    MouseGetButtons(m, leftDown, rightDown);
    EXPECT_EQ(leftDown, 0);
    EXPECT_EQ(rightDown, -1);

    // Two left presses here, plus the right press made above, give 2 and 1.
    m.mouse()->press(0);
    m.mouse()->press(0);
    int16_t left = 0, right = 0;
    MouseGetPressCounts(m, left, right);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
    MouseGetPressCounts(m, left, right);  // the first query consumed them
    EXPECT_EQ(left + right, 0);

    m.mouse()->release(1);
    int16_t count = 0;
    MouseGetReleaseInfo(m, 1, state, count, x, y);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, 48);
    EXPECT_EQ(state, 1);  // the left button is still down

    // Earlier calls are dropped so that the indexes start at the limits: function 7 takes the
    // horizontal range, then 8 the vertical, minimum in CX and maximum in DX.
    m.calls.clear();
    MouseSetLimits(m, 0, 0, 632, 192);
    ASSERT_EQ(m.calls.size(), 2u);
    EXPECT_EQ(m.calls[0].in.ax, 7);
    EXPECT_EQ(m.calls[0].in.cx, 0);
    EXPECT_EQ(m.calls[0].in.dx, 632);
    EXPECT_EQ(m.calls[1].in.ax, 8);
    EXPECT_EQ(m.calls[1].in.cx, 0);
    EXPECT_EQ(m.calls[1].in.dx, 192);
}

TEST(MouseServices, PressCountsQueryEachButtonInTurn) {
    RecordingMachine m(WithMouse(SimMouse::Present));
    int16_t buttons = 0, left = 0, right = 0;
    MouseReset(m, buttons);
    m.calls.clear();
    MouseGetPressCounts(m, left, right);
    ASSERT_EQ(m.calls.size(), 2u);
    EXPECT_EQ(m.calls[0].in.ax, 5);
    EXPECT_EQ(m.calls[0].in.bx, 0);
    EXPECT_EQ(m.calls[1].in.ax, 5);
    EXPECT_EQ(m.calls[1].in.bx, 1);
}

}  // namespace
}  // namespace portalix
