// POPLIST: the pop-up list with its positional arguments, as its callers
// have always called it.  It runs a PopList.
// Kept as the toolkit's documented interface; no program calls it (README.md).
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"
#include "routines/poplist_all.h"
#include "toolkit/pop_list.h"
#include "toolkit/text_array.h"

namespace portalix {

// LayOutLongPopList with 16-bit counts and the placement as a text,
// rewritten when it has the row and column form.
PopListLayout LayOutPopList(const std::string& title, int16_t& pageSize, int16_t itemCount,
                            const TextArray& items, std::string& placement);

// Item k is the element at the lower bound of `items` + k - 1.  `selection`
// comes in as the item highlighted first and goes out as the highlighted
// item, or 0 after a cancel; `result` is the chosen item or -1.  `title` is
// empty on return; `shadow` may be cleared when the shadow does not fit.
void POPLIST(Machine& m, std::string& title, int16_t& pageSize, int16_t itemCount,
             const TextArray& items, int16_t foreground, int16_t background,
             int16_t titleForeground, int16_t titleBackground, std::string& placement,
             int16_t& shadow, int16_t& selection, int16_t& result);

}  // namespace portalix
