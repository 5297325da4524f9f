// What the toolkit's boxes share: the window attribute, their windows,
// writing through VideoWrite, the mouse's cell and presses, and the input loop that waits
// for a key or a click without keeping the processor busy.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/machine.h"
#include "toolkit/makewind.h"

namespace portalix {

// How long an input loop gives the processor away when neither a key nor
// a click came.  A key or a mouse report ends an idle, so a long one keeps
// the program asleep while nothing happens.
inline constexpr double kInputIdleSeconds = 3600;

// (background AND 7) x 16 + foreground: a background of 8-15 cannot set
// the blink bit.
inline int16_t WindowAttribute(int foreground, int background) {
    return static_cast<int16_t>((background & 7) * 16 + foreground);
}

// MAKEWIND for a box: drawn at once, no growth.  Gives back the request as
// MAKEWIND left it (the shadow cleared when it does not fit).
WindowRequest DrawWindow(Machine& m, int top, int left, int bottom, int right, int16_t style,
                         int16_t foreground, int16_t background, int16_t shadow,
                         const std::string& title = "");

// VideoWrite whose status nobody reads.
void WriteAt(Machine& m, const std::string& text, int row, int column, int16_t attribute);

// A rectangle of text cells, edges included.
struct Zone {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
};

struct TextCell {
    int row = 0, column = 0;
};
// The text cell under the mouse pointer (8 driver units to a cell).
TextCell PointerCell(Machine& m);

// Whether a button was pressed since the last query; the query consumes
// the presses.  Without a mouse: never.
bool PressesPending(Machine& m);
// Drops the presses made so far.
void DropPresses(Machine& m);

// The next key text.  With a mouse present, `readClick(key)` is asked first
// on every pass: it gives a key text for a click (true) or nothing (false),
// having dealt with the click itself if it had to.
// `beforeIdle()` runs each time nothing is there and the wait begins, so
// that a caller may draw once after a burst of keys rather than after each.
template <class ReadClick, class BeforeIdle>
std::string WaitForKey(Machine& m, int16_t mousePresent, ReadClick&& readClick,
                       BeforeIdle&& beforeIdle) {
    for (;;) {
        std::string key;
        if (mousePresent != 0 && readClick(key)) return key;
        key = m.readKey();
        if (!key.empty()) return key;
        beforeIdle();
        m.idle(kInputIdleSeconds);
    }
}
template <class ReadClick>
std::string WaitForKey(Machine& m, int16_t mousePresent, ReadClick&& readClick) {
    return WaitForKey(m, mousePresent, std::forward<ReadClick>(readClick), [] {});
}

}  // namespace portalix
