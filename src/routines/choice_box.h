// ChoiceBox: the two-choice prompt box with its positional arguments, as
// its callers have always called it.  It runs a PromptBox.
// Kept as the toolkit's documented interface; no program calls it (README.md).
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"
#include "toolkit/prompt_box.h"
#include "toolkit/text_array.h"

namespace portalix {

// LayOutChoiceBox with the placement as a text, rewritten when it has the
// row and column form.
ChoiceBoxLayout LayOutChoiceBox(int16_t lastLine, const TextArray& lines, std::string& placement,
                                std::string& title, std::string& caption1, std::string& caption2);

// Shows the lines from the lower bound of `lines` to lower bound +
// `lastLine`.  `choice` comes in as the button highlighted first (0 left,
// 1 right) and goes out as the accepted one, or -1 after a cancel.  A key
// of `hotKeys1` / `hotKeys2` moves the highlight to its button; `scheme`
// 0, 1 or any other value picks the colours from the colour numbers.
// `placement`, `title`, `caption1` and `caption2` go out as laid out.
void ChoiceBox(Machine& m, int16_t lastLine, const TextArray& lines, std::string& placement,
               std::string& title, std::string& caption1, const std::string& hotKeys1,
               std::string& caption2, const std::string& hotKeys2, int16_t scheme, int16_t& choice);

}  // namespace portalix
