// MAKEWIND: one framed window, optionally titled, exploding and shadowed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace portalix {

enum FrameStyle : int16_t {
    Blank = 0,
    Single = 1,
    Double = 2,
    DoubleVertical = 3,
    SingleVertical = 4
};

// The eleven arguments of MAKEWIND; style, explode, shadow and status are
// written back.
struct WindowRequest {
    int16_t top = 1, left = 1, bottom = 1, right = 1;
    int16_t style = 0;
    int16_t foreground = 7, background = 0;
    int16_t explode = 0;
    int16_t shadow = 0;
    std::string title;
    int16_t status = 0;
};

void MAKEWIND(Machine& m, WindowRequest& w);

}  // namespace portalix
