// PopListAll: POPLIST with every item on one page.
// Kept as the toolkit's documented interface; no program calls it (README.md).
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"
#include "toolkit/text_array.h"

namespace portalix {

// The fourth argument is not used and the caller's count is never written.
void PopListAll(Machine& m, std::string& title, int16_t itemCount, const TextArray& items,
                int16_t unused, int16_t foreground, int16_t background, int16_t titleForeground,
                int16_t titleBackground, std::string& placement, int16_t& shadow,
                int16_t& selection, int16_t& result);

}  // namespace portalix
