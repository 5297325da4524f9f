// POPLIST: a framed list under a title row, showing `pageSize` items at a
// time and scrolling through longer lists, worked with the keyboard
// (arrows, Page Up, Page Down, Home, End, first letter, Enter, Esc) or the
// mouse.  PopListAll shows a whole list on one page.  The window stays on
// the screen after return.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "toolkit/text_array.h"

namespace portalix {

// Where the list goes and how wide it is, as POPLIST works it out.
struct PopListLayout {
    int16_t width = 0;  // interior columns
    int16_t top = 0, left = 0, bottom = 0, right = 0;
};

// The part of an item shown on screen: a character 0 after the first
// position starts a hidden tail.
std::string ShownItem(const std::string& item);

// Lowers `pageSize` to `itemCount` when larger, and rewrites `placement`
// when it has the row and column form.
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

// POPLIST over any number of items: its counts are whole ints, not 16-bit
// ones, for callers with long lists (items read through a TextSource).
PopListLayout LayOutLongPopList(const std::string& title, int& pageSize, int itemCount,
                                const TextArray& items, std::string& placement);
// A key of `endKeys` (extended keys, such as F1) also ends the list, with
// `result` -2 for the first of them, -3 for the second...; `selection`
// then keeps the highlighted item.
void PopListLong(Machine& m, std::string& title, int& pageSize, int itemCount,
                 const TextArray& items, int16_t foreground, int16_t background,
                 int16_t titleForeground, int16_t titleBackground, std::string& placement,
                 int16_t& shadow, int& selection, int& result,
                 const std::vector<std::string>& endKeys = {});

// POPLIST with every item on one page; the fourth argument is not used and
// the caller's count is never written.
void PopListAll(Machine& m, std::string& title, int16_t itemCount, const TextArray& items,
                int16_t unused, int16_t foreground, int16_t background, int16_t titleForeground,
                int16_t titleBackground, std::string& placement, int16_t& shadow,
                int16_t& selection, int16_t& result);

}  // namespace portalix
