// Two transitions that sweep the screen from its two middle columns out to
// both edges: pass k handles columns 40-k and 41+k, rows 1 to 25 within a
// pass, the left column before the right one.  The last cell is 25,80.
// Each pass is followed by a frame of the display (FramePace), so a wipe
// takes 40 frames; a cover with an empty text shows nothing and waits none.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"
#include "screen/snapshots.h"

namespace portalix {

// Writes `text` at every cell of the sweep in the colours of `attribute`;
// the colours stay set.
void CoverWipe(Machine& m, const std::string& text, int16_t attribute);
// Puts every cell back from the row tables of `saved`, each code shown as
// its glyph, each attribute without its blink bit.
void RevealWipe(Machine& m, const SavedScreen& saved);

}  // namespace portalix
