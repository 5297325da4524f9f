// The display adapter, classified through the video BIOS, and the refusal
// of adapters the title screen and the calculator cannot use.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

enum class AdapterClass : int16_t {
    Vga = 0,
    Monochrome = 1,
    Cga = 2,
    Ega64 = 3,
    Ega128 = 4,
    Ega192 = 5,
    Ega256 = 6,
};

// Three interrupt 10h calls, each made only when the one before did not
// decide.  Leaves the screen, the cursor and the colours alone.
AdapterClass DetectVideoAdapter(Machine& m);

// Returns for a VGA or a 256 KB EGA; for anything else shows the refusal,
// waits nine seconds (a key ends the wait) and ends the program.
void CheckAdapter(Machine& m);

}  // namespace portalix
