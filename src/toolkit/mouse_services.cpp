/*
 * Passes requests to the mouse driver through interrupt 33h. MouseReset has to run first: it
 * records the button count in MousePresent, and the show, hide, position and press services do
 * nothing while that is 0. MouseCall itself does not look at the record.
 */
#include "toolkit/mouse_services.h"

namespace portalix {

namespace {

// Written only by MouseReset.
int16_t MousePresent = 0;

}  // namespace

Registers MouseCall(Machine& m, uint16_t function, uint16_t bx, uint16_t cx, uint16_t dx) {
    Registers r;
    r.ax = function;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    m.int33(r);
    return r;
}

namespace {

int16_t Signed(uint16_t word) {
    return static_cast<int16_t>(word);
}

}  // namespace

// A vector of zero offset and zero segment means no handler, so the interrupt is not raised. A
// driver that answers with AX 0 also counts as no mouse.
void MouseReset(Machine& m, int16_t& buttons) {
    int16_t result = 0;
    const uint16_t offset = m.peekWord(0, pc::kMouseVectorOffset);
    const uint16_t segment = m.peekWord(0, pc::kMouseVectorOffset + 2);
    if (offset != 0 || segment != 0) {
        Registers r = MouseCall(m, 0);
        if (r.ax != 0) result = Signed(r.bx);
    }
    buttons = result;
    MousePresent = result;
}

void MouseShow(Machine& m) {
    if (MousePresent != 0) MouseCall(m, 1);
}

void MouseHide(Machine& m) {
    if (MousePresent != 0) MouseCall(m, 2);
}

// Without a mouse `x` and `y` keep the caller's values, so set them beforehand.
void MouseGetPosition(Machine& m, int16_t& x, int16_t& y) {
    if (MousePresent == 0) return;
    Registers r = MouseCall(m, 3);
    x = Signed(r.cx);
    y = Signed(r.dx);
}

void MouseSetPosition(Machine& m, int16_t x, int16_t y) {
    if (MousePresent == 0) return;
    MouseCall(m, 4, 0, static_cast<uint16_t>(x), static_cast<uint16_t>(y));
}

// BX selects the button, 0 for left and 1 for right, so this takes two driver calls.
void MouseGetPressCounts(Machine& m, int16_t& leftPresses, int16_t& rightPresses) {
    if (MousePresent == 0) return;
    leftPresses = Signed(MouseCall(m, 5, 0).bx);
    rightPresses = Signed(MouseCall(m, 5, 1).bx);
}

int16_t MousePresentWord() {
    return MousePresent;
}

}  // namespace portalix
