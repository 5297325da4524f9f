/*
 * Reads the mouse and sets its limits through numbered calls to the mouse driver, copying the
 * returned registers into the caller's 16-bit variables. Each routine first checks that a driver
 * is present.
 */
#include "routines/mouse_state.h"

#include "toolkit/mouse_services.h"

namespace portalix {
namespace {

bool NoDriver() {
    return MousePresentWord() == 0;
}

// Keeps the bit pattern: a register holding FFFF hex becomes -1.
int16_t Signed(uint16_t word) {
    return static_cast<int16_t>(word);
}

void ButtonInfo(Machine& m, uint16_t function, int16_t button, int16_t& buttonState, int16_t& count,
                int16_t& x, int16_t& y) {
    if (NoDriver()) {
        buttonState = count = x = y = 0;
        return;
    }
    Registers r = MouseCall(m, function, static_cast<uint16_t>(button));
    buttonState = Signed(r.ax);
    count = Signed(r.bx);
    x = Signed(r.cx);
    y = Signed(r.dx);
}

}  // namespace

void MouseGetState(Machine& m, int16_t& buttons, int16_t& x, int16_t& y) {
    // The outputs keep the caller's values here, while ButtonInfo() zeroes its own.
    if (NoDriver()) return;
    Registers r = MouseCall(m, 3);
    buttons = Signed(r.bx);
    x = Signed(r.cx);
    y = Signed(r.dx);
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
    if (NoDriver()) return;
    // The release query for button 0 also returns the state of the buttons in AX. By the driver's
    // convention it resets that button's release count, so a later MouseGetReleaseInfo() counts
    // from here.
    Registers r = MouseCall(m, 6, 0);
    leftDown = (r.ax & 1) ? -1 : 0;
    rightDown = (r.ax & 2) ? -1 : 0;
}

void MouseSetLimits(Machine& m, int16_t xMin, int16_t yMin, int16_t xMax, int16_t yMax) {
    if (NoDriver()) return;
    // Function 7 limits the horizontal range and function 8 the vertical one.
    MouseCall(m, 7, 0, static_cast<uint16_t>(xMin), static_cast<uint16_t>(xMax));
    MouseCall(m, 8, 0, static_cast<uint16_t>(yMin), static_cast<uint16_t>(yMax));
}

}  // namespace portalix
