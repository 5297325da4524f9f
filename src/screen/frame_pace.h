// The pace of the screen transitions: one step to a frame of the display,
// the frames counted on the CRT status port the way the window growth
// waits for its retraces there.  The PC's text output of a wipe (a cursor
// move and a write for each of 2000 cells) took about half a second; one
// column pair a frame gives a wipe 40 frames, 0.57 s at the VGA's 70 Hz,
// and the notes a row a frame, as they scrolled on that machine.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

class FramePace {
  public:
    // At most `frames` frames are waited for; steps beyond them go at once,
    // so that a long text is not held back.
    FramePace(Machine& m, long frames);
    // Waits until the display has shown a frame since the last step.
    void step();
    long framesLeft() const { return left_; }

  private:
    bool retraceUp();  // bit 0 of the status port

    Machine& m_;
    uint16_t statusPort_;
    long left_;
};

}  // namespace portalix
