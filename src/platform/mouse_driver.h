// The mouse driver behind interrupt 33h, functions 0 to 8, over pointer
// events fed in by a machine (terminal reports or a test script).  Units are
// the driver's: 8 per text cell in text mode, whose page (80x25 or larger)
// sets the limits a reset gives.
#pragma once

#include <array>

#include "platform/machine.h"

namespace portalix {

class MouseDriver {
  public:
    explicit MouseDriver(int buttons = 2, bool resetAnswers = true, PageSize page = {})
        : buttons_(buttons), resetAnswers_(resetAnswers), page_(page) {
        reset();
    }

    void call(Registers& r);

    // Events from the pointing device, in driver units.
    void moveTo(int x, int y);
    // The pointer beyond the page (a terminal larger than it): reported
    // where it is, outside the limits, so that a click there falls outside
    // every window on the page.
    void moveOffPage(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void press(int button);
    void release(int button);

    bool pointerShown() const { return visibility_ >= 0; }
    int x() const { return x_; }
    int y() const { return y_; }
    int row() const { return y_ / 8 + 1; }
    int column() const { return x_ / 8 + 1; }

  private:
    struct Counter {
        int count = 0, x = 0, y = 0;
    };
    void reset();  // the limits of the page, the pointer in its middle
    int clampX(int x) const;
    int clampY(int y) const;

    int buttons_;
    bool resetAnswers_;
    PageSize page_;
    int x_ = 0, y_ = 0;
    int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    int visibility_ = -1;  // shown while 0
    int state_ = 0;        // bit 0 left, bit 1 right, bit 2 middle
    std::array<Counter, 3> presses_{}, releases_{};
};

}  // namespace portalix
