// What the launcher keeps from one step of its run to the next, in one
// value that the run makes fresh and hands to the steps that use it.
#pragma once

#include <cstdint>
#include <string>

#include "screen/snapshots.h"
#include "startup/cover_fill.h"
#include "text/colours.h"

namespace portalix {

struct ProgramState {
    ColourNumbers colourNumbers{};  // set first thing at start
    // The result of the last timed wait (KeyResult), and the status
    // argument of the title's windows and bands, which set it to 0.
    int16_t KeyCode = 0;
    std::string ReleaseLine;  // the release text and the rights notice
    CoverFill coverFill;
    SavedScreen savedScreen;  // filled by the closing sequence
};

}  // namespace portalix
