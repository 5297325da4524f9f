// ChoiceBox: a modal framed box with a title, message lines and two
// buttons, worked with the keyboard (arrows, hot keys, Enter, Esc) or the
// mouse.  The box stays on the screen after return.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"
#include "toolkit/text_array.h"

namespace portalix {

// Where the box goes and how wide it is, as ChoiceBox works it out.
struct ChoiceBoxLayout {
    int16_t width = 0;          // interior columns
    int16_t captionLength = 0;  // both captions padded to it
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    int16_t centreColumn = 0;  // the buttons sit either side of it
};

// Trims and pads `title`, `caption1` and `caption2` for centring, and
// rewrites `placement` when it has the row and column form.
ChoiceBoxLayout LayOutChoiceBox(int16_t lastLine, const TextArray& lines, std::string& placement,
                                std::string& title, std::string& caption1, std::string& caption2);

// Shows the lines from the lower bound of `lines` to lower bound +
// `lastLine`.  `choice` comes in as the button highlighted first (0 left,
// 1 right) and goes out as the accepted one, or -1 after a cancel.  A key
// of `hotKeys1` / `hotKeys2` moves the highlight to its button; `scheme`
// 0, 1 or any other value picks the colours.
void ChoiceBox(Machine& m, int16_t lastLine, const TextArray& lines, std::string& placement,
               std::string& title, std::string& caption1, const std::string& hotKeys1,
               std::string& caption2, const std::string& hotKeys2, int16_t scheme, int16_t& choice);

}  // namespace portalix
