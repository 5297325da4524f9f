/*
 * Holds the pointer position, button bits and per-button counters of an interrupt 33h driver.
 * Pointer events change that state, and call() picks a function by AX and passes results back in
 * the same registers. Positions go through the clamps, so the limits must be set before a move.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

namespace portalix {

// Clamping comes first, then the low three bits are cleared to land on a cell's start: with limits
// 0 to 639, x 700 becomes 639 and then 632.
int MouseDriver::clampX(int x) const {
    return std::clamp(x, minX_, maxX_) & ~7;
}
int MouseDriver::clampY(int y) const {
    return std::clamp(y, minY_, maxY_) & ~7;
}

void MouseDriver::reset() {
    minX_ = 0, maxX_ = page_.columns * 8 - 1, minY_ = 0, maxY_ = page_.rows * 8 - 1;
    x_ = page_.columns / 2 * 8, y_ = page_.rows / 2 * 8;
}

void MouseDriver::moveTo(int x, int y) {
    x_ = clampX(x);
    y_ = clampY(y);
}

void MouseDriver::press(int button) {
    if (button < 0 || button > 2) return;
    state_ |= 1 << button;
    presses_[button] = {presses_[button].count + 1, x_, y_};
}

void MouseDriver::release(int button) {
    if (button < 0 || button > 2) return;
    state_ &= ~(1 << button);
    releases_[button] = {releases_[button].count + 1, x_, y_};
}

void MouseDriver::call(Registers& r) {
    auto word = [](int v) { return static_cast<uint16_t>(v); };
    // BX selects the button before it is overwritten with the count; a number above 2 falls back
    // to button 0. Reading clears the count but keeps the position.
    auto counter = [&](std::array<Counter, 3>& counters) {
        int b = r.bx < 3 ? r.bx : 0;
        r.ax = word(state_);
        r.bx = word(counters[b].count);
        r.cx = word(counters[b].x);
        r.dx = word(counters[b].y);
        counters[b].count = 0;
    };
    switch (r.ax) {
        case 0:  // reset and status
            if (!resetAnswers_) {
                r.ax = 0;
                break;
            }
            r.ax = 0xFFFF;
            r.bx = word(buttons_);
            reset();
            visibility_ = -1;
            presses_ = {};
            releases_ = {};
            break;
        case 1:
            // Shows do not accumulate past 0, while hides do: after two hides from 0 it takes two
            // shows to return.
            if (visibility_ < 0) ++visibility_;
            break;
        case 2:
            --visibility_;
            break;
        case 3:
            r.bx = word(state_);
            r.cx = word(x_);
            r.dx = word(y_);
            break;
        case 4:
            moveTo(static_cast<int16_t>(r.cx), static_cast<int16_t>(r.dx));
            break;
        case 5:
            counter(presses_);
            break;
        case 6:
            counter(releases_);
            break;
        case 7:
            // std::clamp needs its minimum no greater than its maximum, so the bounds are sorted
            // first. The move then pulls the pointer inside the new range.
            minX_ = std::min<int>(static_cast<int16_t>(r.cx), static_cast<int16_t>(r.dx));
            maxX_ = std::max<int>(static_cast<int16_t>(r.cx), static_cast<int16_t>(r.dx));
            moveTo(x_, y_);
            break;
        case 8:
            minY_ = std::min<int>(static_cast<int16_t>(r.cx), static_cast<int16_t>(r.dx));
            maxY_ = std::max<int>(static_cast<int16_t>(r.cx), static_cast<int16_t>(r.dx));
            moveTo(x_, y_);
            break;
        default:
            break;
    }
}

}  // namespace portalix
