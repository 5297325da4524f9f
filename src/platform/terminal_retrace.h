// The retrace signal of a VGA in 80x25 text mode, from a monotonic clock:
// lines at 31.47 kHz, 449 lines to a frame (about 70 frames a second), of
// which 400 are drawn.  The signal is up during the blanking part of every
// line (180 of its 900 dot clocks) and throughout the vertical blanking.
#pragma once

#include <cstdint>

namespace portalix::retrace {

inline constexpr int64_t kLineNs = 31778;  // one line at 31.469 kHz
inline constexpr int64_t kLinesPerFrame = 449;
inline constexpr int64_t kDrawnLines = 400;
inline constexpr int64_t kHorizontalBlankNs = kLineNs / 5;
inline constexpr int64_t kFrameNs = kLineNs * kLinesPerFrame;

inline bool InRetrace(int64_t nanoseconds) {
    int64_t line = nanoseconds / kLineNs;
    if (line % kLinesPerFrame >= kDrawnLines) return true;
    return nanoseconds % kLineNs >= kLineNs - kHorizontalBlankNs;
}

// The first moment after `nanoseconds` at which the signal changes.
inline int64_t NextChange(int64_t nanoseconds) {
    const int64_t line = nanoseconds / kLineNs;
    const int64_t nextFrame = (line / kLinesPerFrame + 1) * kLinesPerFrame * kLineNs;
    if (line % kLinesPerFrame >= kDrawnLines) return nextFrame;  // vertical blanking ends
    const int64_t blankStart = line * kLineNs + kLineNs - kHorizontalBlankNs;
    if (nanoseconds < blankStart) return blankStart;
    // The last drawn line's blanking runs on into the vertical one.
    return line % kLinesPerFrame + 1 == kDrawnLines ? nextFrame : (line + 1) * kLineNs;
}

// The status port's view of the display: a clock of its own that runs
// ahead of the real one by at most a frame.  A burst of writes synchronised
// with the retrace shorter than a frame (an answer to a key) goes out at
// once, a longer one (a window growing) keeps the display's pace.  Every
// read moves the display clock on to the signal's next change, so waiting
// for it takes no spinning.  Unpaced, the signal still comes and goes but
// nobody is held.  Pure: the time is given.
class Clock {
  public:
    explicit Clock(bool paced) : paced_(paced) {}

    struct Reading {
        bool up = false;     // bit 0 of the status port
        int64_t holdNs = 0;  // how long the reader waits for the display first
    };
    Reading read(int64_t now) {
        if (displayNs_ < now) displayNs_ = now;
        Reading r;
        if (paced_ && displayNs_ - now > kFrameNs) r.holdNs = displayNs_ - now - kFrameNs;
        r.up = InRetrace(displayNs_);
        displayNs_ = NextChange(displayNs_);
        return r;
    }

  private:
    bool paced_;
    int64_t displayNs_ = 0;
};

}  // namespace portalix::retrace
