/*
 * Calls POPLIST with the page size set to the item count.
 */
#include "routines/poplist_all.h"

#include "routines/poplist.h"

namespace portalix {

void PopListAll(Machine& m, std::string& title, int16_t itemCount, const TextArray& items,
                int16_t /*unused*/, int16_t foreground, int16_t background, int16_t titleForeground,
                int16_t titleBackground, std::string& placement, int16_t& shadow,
                int16_t& selection, int16_t& result) {
    // POPLIST may write an adjusted page size back through its reference; this local takes it and
    // is dropped on return.
    int16_t pageSize = itemCount;
    const int16_t count = itemCount;
    POPLIST(m, title, pageSize, count, items, foreground, background, titleForeground,
            titleBackground, placement, shadow, selection, result);
}

}  // namespace portalix
