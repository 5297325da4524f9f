/*
 * Turns the services into mouse driver calls: Call loads the registers, raises interrupt 33h and
 * hands back what the driver left in them. MouseReset has to run first, since it sets
 * MousePresent, which the other services test before they reach the driver. That record is shared
 * by all callers, so a reset made by one of them counts for the rest.
 */
#include "toolkit/mouse_services.h"

namespace portalix {

namespace {

// Written only by MouseReset.
int16_t MousePresent = 0;

Registers Call(Machine& m, uint16_t function, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    Registers r;
    r.ax = function;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    m.int33(r);
    return r;
}

int16_t Signed(uint16_t word) {
    return static_cast<int16_t>(word);
}

void ButtonInfo(Machine& m, uint16_t function, int16_t button, int16_t& buttonState, int16_t& count,
                int16_t& x, int16_t& y) {
    // The position and state services leave their outputs untouched without a mouse; this one
    // zeroes them.
    if (MousePresent == 0) {
        buttonState = count = x = y = 0;
        return;
    }
    Registers r = Call(m, function, static_cast<uint16_t>(button));
    buttonState = Signed(r.ax);
    count = Signed(r.bx);
    x = Signed(r.cx);
    y = Signed(r.dx);
}

}  // namespace

void MouseReset(Machine& m, int16_t& buttons) {
    int16_t result = 0;
    // A zero vector means that no handler is installed, and an interrupt through it would jump to
    // address 0.
    const uint16_t offset = m.peekWord(0, pc::kMouseVectorOffset);
    const uint16_t segment = m.peekWord(0, pc::kMouseVectorOffset + 2);
    if (offset != 0 || segment != 0) {
        Registers r = Call(m, 0);
        // AX of 0 means the driver found no mouse. A button count of 0 is recorded as no mouse
        // too.
        if (r.ax != 0) result = Signed(r.bx);
    }
    buttons = result;
    MousePresent = result;
}

void MouseShow(Machine& m) {
    if (MousePresent != 0) Call(m, 1);
}

void MouseHide(Machine& m) {
    if (MousePresent != 0) Call(m, 2);
}

void MouseGetPosition(Machine& m, int16_t& x, int16_t& y) {
    if (MousePresent == 0) return;
    Registers r = Call(m, 3);
    x = Signed(r.cx);
    y = Signed(r.dx);
}

void MouseGetState(Machine& m, int16_t& buttons, int16_t& x, int16_t& y) {
    if (MousePresent == 0) return;
    Registers r = Call(m, 3);
    buttons = Signed(r.bx);
    x = Signed(r.cx);
    y = Signed(r.dx);
}

void MouseSetPosition(Machine& m, int16_t x, int16_t y) {
    if (MousePresent == 0) return;
    Call(m, 4, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}

void MouseGetPressCounts(Machine& m, int16_t& leftPresses, int16_t& rightPresses) {
    if (MousePresent == 0) return;
    leftPresses = Signed(Call(m, 5, 0).bx);
    rightPresses = Signed(Call(m, 5, 1).bx);
}

void MouseGetPressInfo(Machine& m, int16_t button, int16_t& buttonState, int16_t& count, int16_t& x,
                       int16_t& y) {
    ButtonInfo(m, 5, button, buttonState, count, x, y);
}

void MouseGetReleaseInfo(Machine& m, int16_t button, int16_t& buttonState, int16_t& count,
                         int16_t& x, int16_t& y) {
    ButtonInfo(m, 6, button, buttonState, count, x, y);
}

void MouseGetButtons(Machine& m, int16_t& leftDown, int16_t& rightDown) {
    if (MousePresent == 0) return;
    // This asks for the left button's releases, but AX carries the state of both buttons: 2 gives
    // leftDown 0 and rightDown -1. The query also resets the left release count that
    // MouseGetReleaseInfo reports.
    Registers r = Call(m, 6, 0);
    leftDown = (r.ax & 1) ? -1 : 0;
    rightDown = (r.ax & 2) ? -1 : 0;
}

void MouseSetLimits(Machine& m, int16_t xMin, int16_t yMin, int16_t xMax, int16_t yMax) {
    if (MousePresent == 0) return;
    // Function 7 limits the horizontal range and 8 the vertical one, both with the minimum in CX
    // and the maximum in DX.
    Call(m, 7, 0, static_cast<uint16_t>(xMin), static_cast<uint16_t>(xMax));
    Call(m, 8, 0, static_cast<uint16_t>(yMin), static_cast<uint16_t>(yMax));
}

int16_t MousePresentWord() {
    return MousePresent;
}

}  // namespace portalix
