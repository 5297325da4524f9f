/*
 * Thin helpers over the window, video and mouse services, which let the boxes compute in int and
 * do the narrowing to 16 bits here.
 */
#include "toolkit/toolkit_base.h"

#include "text/video_write.h"
#include "toolkit/mouse_services.h"

namespace portalix {

WindowRequest DrawWindow(Machine& m, int top, int left, int bottom, int right, int16_t style,
                         int16_t foreground, int16_t background, int16_t shadow,
                         const std::string& title) {
    WindowRequest w;
    w.top = static_cast<int16_t>(top), w.left = static_cast<int16_t>(left);
    w.bottom = static_cast<int16_t>(bottom), w.right = static_cast<int16_t>(right);
    w.style = style;
    w.foreground = foreground, w.background = background;
    w.explode = 0, w.shadow = shadow;
    w.title = title;
    MAKEWIND(m, w);
    return w;
}

void WriteAt(Machine& m, const std::string& text, int row, int column, int16_t attribute) {
    int16_t status = 0;
    VideoWrite(m, text, static_cast<int16_t>(row), static_cast<int16_t>(column), attribute, status);
}

TextCell PointerCell(Machine& m) {
    int16_t x = 0, y = 0;
    MouseGetPosition(m, x, y);
    // Driver units start at 0 and cells at 1, so x = 248 lies in column 32.
    return {y / 8 + 1, x / 8 + 1};
}

bool PressesPending(Machine& m) {
    int16_t left = 0, right = 0;
    MouseGetPressCounts(m, left, right);
    return left + right != 0;
}

void DropPresses(Machine& m) {
    // The empty body is enough because the query itself uses the presses up; the loop ends at the
    // first query that finds none.
    while (PressesPending(m)) {
    }
}

}  // namespace portalix
