// The colours a box is drawn in, by what they colour.  Each pair makes its
// attribute as (background AND 7) x 16 + foreground.
#pragma once

#include <cstdint>

#include "toolkit/toolkit_base.h"

namespace portalix {

struct ColourPair {
    int16_t foreground = 7, background = 0;
    int16_t attribute() const { return WindowAttribute(foreground, background); }
    // The same two colours the other way round, as a selection shows.
    ColourPair swapped() const { return {background, foreground}; }
};

struct Palette {
    ColourPair frame;      // the window, its frame and its rules
    ColourPair title;      // the title row
    ColourPair text;       // message lines, list items, the field, a button not highlighted
    ColourPair highlight;  // the selection bar, the highlighted button
};

// A list or a field in one pair of colours: its title in `title`, the
// selection in the pair swapped.
inline Palette PlainPalette(ColourPair body, ColourPair title) {
    return {body, title, body, body.swapped()};
}

}  // namespace portalix
