// The notes file typed onto the screen at the cursor, in the current
// colours, with the ordinary scrolling of the text screen.
#pragma once

#include <string>

#include "platform/machine.h"

namespace portalix {

inline const std::string kNotesFile = "COMMENT.DOC";

// Types the lines of COMMENT.DOC with WriteLine.  The text ends at the end
// of the file or at the first byte 1Ah.  CR LF ends a line, and so does a
// CR or an LF on its own; a last line without a line end is still shown.
// Each line typed is shown as a frame of the display of its own, for a
// second at most (FramePace); lines certain to scroll away unseen are not
// typed at all, so a huge file shows its end at once.
// A missing file is not caught.
void ShowNotes(Machine& m);

}  // namespace portalix
