/*
 * Draws a framed window as rows of text written to the screen. MAKEWIND takes the interior
 * rectangle from the request and draws the frame one cell outside it, either at once or as a
 * series of rectangles growing from the centre. The shadow comes after the frame, from the
 * requested edges. The request is also the answer: a style out of range, a shadow with no room and
 * the explode flag are written back as 0.
 */
#include "toolkit/makewind.h"

#include <algorithm>
#include <cmath>

#include "text/video_write.h"
#include "toolkit/toolkit_base.h"

namespace portalix {
namespace {

struct FrameChars {
    unsigned char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

// Code page 437 line characters, by style 0-4.
constexpr FrameChars kFrames[] = {
    {32, 32, 32, 32, 32, 32},       {218, 191, 192, 217, 196, 179}, {201, 187, 200, 188, 205, 186},
    {214, 183, 211, 189, 196, 186}, {213, 184, 212, 190, 205, 179},
};

constexpr int16_t kShadowForeground = 0;
constexpr int16_t kShadowBackground = 0;

struct Rect {
    int16_t top, left, bottom, right;
    bool operator==(const Rect&) const = default;
};

// A negative inner width counts as 0, so even a reversed rectangle gives a line of its two end
// characters.
std::string Line(unsigned char first, unsigned char fill, unsigned char last, int innerWidth) {
    std::string line(1, static_cast<char>(first));
    line.append(static_cast<size_t>(std::max(innerWidth, 0)), static_cast<char>(fill));
    line += static_cast<char>(last);
    return line;
}

// Sets the bracketed title into the top line when it fits with at least
// one border character on each side.
void PlaceTitle(std::string& topLine, const std::string& title) {
    // Signed lengths keep `length - 5` from wrapping round on a very short line.
    const auto length = static_cast<long>(topLine.size());
    const auto t = static_cast<long>(title.size());
    if (title.empty() || t > length - 5) return;
    // `p` counts from 1. A line of 20 with a title of 4 gives 10 - 2.5 = 7.5, rounded to 8; the
    // six bracketed characters then take positions 8 to 13, with seven border characters on each
    // side.
    const auto p = static_cast<long>(std::nearbyint(length / 2.0 - (t + 1) / 2.0));
    topLine.replace(static_cast<size_t>(p - 1), static_cast<size_t>(t + 2), "[" + title + "]");
}

void DrawFrame(Machine& m, WindowRequest& w, const Rect& c) {
    const int16_t attribute = WindowAttribute(w.foreground, w.background);
    if (w.style < 0 || w.style > 4) w.style = 0;
    const FrameChars& f = kFrames[w.style];
    const int inner = c.right - c.left + 1;

    std::string top = Line(f.topLeft, f.horizontal, f.topRight, inner);
    const std::string middle = Line(f.vertical, ' ', f.vertical, inner);
    const std::string bottom = Line(f.bottomLeft, f.horizontal, f.bottomRight, inner);
    PlaceTitle(top, w.title);

    // The interior's own columns start one further right: for columns 5 to 10 each line is 8
    // characters long and starts at column 4.
    const int column = c.left - 1;
    WriteAt(m, top, c.top - 1, column, attribute);
    for (int row = c.top; row <= c.bottom; ++row) WriteAt(m, middle, row, column, attribute);
    WriteAt(m, bottom, c.bottom + 1, column, attribute);
}

// Darkens what lies under the shadow without changing the characters.
void DrawShadow(Machine& m, WindowRequest& w) {
    // The shadow stands left of the window, two columns wide: with `left` 10 it takes columns 7
    // and 8, next to the frame in column 9. Without room for it the flag is cleared, which tells
    // the caller that none was drawn.
    const int s = w.left - 3;
    if (s < 1 || s > m.pageSize().columns) {
        w.shadow = 0;
        return;
    }
    const int16_t attribute = WindowAttribute(kShadowForeground, kShadowBackground);
    for (int row = w.top; row <= w.bottom + 1; ++row) {
        std::string cells;
        cells += static_cast<char>(ScreenCharacter(m, row, s));
        cells += static_cast<char>(ScreenCharacter(m, row, s + 1));
        WriteAt(m, cells, row, s, attribute);
    }
    // The strip under the bottom frame line starts at the shadow's left column and ends at the
    // last interior column, one short of the right frame.
    const int lowest = w.bottom + 2;
    std::string cells;
    for (int column = s; column <= w.right; ++column)
        cells += static_cast<char>(ScreenCharacter(m, lowest, column));
    WriteAt(m, cells, lowest, s, attribute);
}

// One step of the growth from the centre: columns three at a time, rows
// one at a time, never past the requested edges.
Rect Grow(const Rect& c, const WindowRequest& w) {
    // Columns are clamped because a step of three can overshoot: from 20 towards 15 the left edge
    // goes to 17, then 15. Rows step by one and need no clamp.
    Rect next = c;
    if (w.left < c.left) next.left = std::max<int16_t>(static_cast<int16_t>(c.left - 3), w.left);
    if (w.right > c.right)
        next.right = std::min<int16_t>(static_cast<int16_t>(c.right + 3), w.right);
    if (w.top < c.top) next.top = static_cast<int16_t>(c.top - 1);
    if (w.bottom > c.bottom) next.bottom = static_cast<int16_t>(c.bottom + 1);
    return next;
}

}  // namespace

void MAKEWIND(Machine& m, WindowRequest& w) {
    w.status = 0;
    const Rect requested{w.top, w.left, w.bottom, w.right};
    if (!w.explode) {
        DrawFrame(m, w, requested);
    } else {
        // Halving the spans gives a start of one or two cells: columns 10 to 31 start as 20 to 21.
        // That start is not drawn itself; the first frame shown is already one step larger.
        const auto d = static_cast<int16_t>((w.right - w.left) / 2);
        const auto e = static_cast<int16_t>((w.bottom - w.top) / 2);
        Rect current{static_cast<int16_t>(w.top + e), static_cast<int16_t>(w.left + d),
                     static_cast<int16_t>(w.bottom - e), static_cast<int16_t>(w.right - d)};
        for (;;) {
            const Rect next = Grow(current, w);
            DrawFrame(m, w, next);
            // A reversed rectangle never reaches its edges; stop once the
            // growth stands still so such a call cannot hang.
            if (next == requested || next == current) break;
            current = next;
        }
    }
    if (w.shadow) DrawShadow(m, w);
    w.explode = 0;
}

}  // namespace portalix
