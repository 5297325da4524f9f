#include "toolkit/poplist.h"

#include <algorithm>
#include <string_view>

#include "text/video_write.h"
#include "toolkit/blanks.h"
#include "toolkit/key_texts.h"
#include "toolkit/makewind.h"
#include "toolkit/mouse_services.h"
#include "toolkit/placement.h"
#include "toolkit/reject_sound.h"
#include "toolkit/setquad.h"
#include "toolkit/text_value.h"
#include "toolkit/toolkit_base.h"

namespace portalix {

namespace {

constexpr char kUpMark = 30, kDownMark = 31;

// Keeps MouseShow and MouseHide strictly alternating across calls.
bool pointerShown = false;

// The value of `barItem` that says no valid bar is on the screen, so the
// next drawing repaints the whole page.  Every step that moves the page
// sets it.
constexpr int kNoBar = 0;

// Where the list stands, rebuilt by every call.  Between two keys:
// firstVisible..lastVisible is the page on the screen, pageSize items
// within 1..itemCount; `selection` lies in it and carries the bar, which
// stands on row `barRow`, and barItem == selection.  A step changes
// `selection` and perhaps the page, then DrawList restores all of this.
// Counts are whole ints: a long list may hold more items than 16 bits count.
struct ListState {
    int selection = 1;
    int firstVisible = 1, lastVisible = 1;
    int barItem = kNoBar;  // the item the bar is drawn on, or kNoBar
    int barRow = 0;
};

// Working state of the list, rebuilt by every call.
struct Work {
    PopListLayout layout;
    int pageSize = 1, itemCount = 1;
    const TextArray* items = nullptr;
    int16_t listAttribute = 0, highlightAttribute = 0;
    ListState list;
    int16_t mousePresent = 0;
    bool placePointer = false;
};
Work work;
ListState& list = work.list;

void ShowPointer(Machine& m) {
    if (pointerShown) return;
    MouseShow(m);
    pointerShown = true;
}

void HidePointer(Machine& m) {
    if (!pointerShown) return;
    MouseHide(m);
    pointerShown = false;
}

// The part of an item that shows: up to a character 0 after the first.
std::string_view ShownPart(std::string_view item) {
    const size_t hidden = item.find('\0');
    return hidden == std::string_view::npos || hidden == 0 ? item : item.substr(0, hidden);
}

bool Scrolls() {
    return work.pageSize < work.itemCount;
}

// An item as it stands on its row: the shown part padded or cut to the width.
std::string ItemRow(int item) {
    std::string shown(ShownPart(work.items->view(work.items->lowerBound + item - 1)));
    shown.resize(static_cast<size_t>(std::max<int>(work.layout.width, 0)), ' ');
    return shown;
}

// The marks are centred on the window even when it is narrower than they
// are; near a screen edge they are cut at the edge rather than run on into
// the neighbouring row.
void DrawScrollMarks(Machine& m) {
    const PopListLayout& b = work.layout;
    std::string marks{' ', kUpMark, ' ', static_cast<char>(205), ' ', kDownMark, ' '};
    int column = RoundHalfEven(b.left + (b.right - b.left) / 2.0 - 3);
    if (column < 1) {
        marks.erase(0, static_cast<size_t>(std::min<int>(1 - column, 7)));
        column = 1;
    }
    if (column + static_cast<int>(marks.size()) - 1 > pc::kColumns)
        marks.resize(static_cast<size_t>(std::max(pc::kColumns - column + 1, 0)));
    WriteAt(m, marks, b.top + 1, column, work.listAttribute);
    WriteAt(m, marks, b.bottom + 1, column, work.listAttribute);
}

void DrawList(Machine& m) {
    const PopListLayout& b = work.layout;
    if (list.firstVisible < 1) list.firstVisible = 1;
    if (list.lastVisible > work.itemCount) list.lastVisible = work.itemCount;
    const int d = std::clamp(list.lastVisible - list.selection, 0, work.pageSize - 1);
    HidePointer(m);

    const int bar = list.barItem;
    if (bar == list.selection || bar < list.firstVisible || bar > list.lastVisible) {
        for (int item = list.firstVisible; item <= list.lastVisible; ++item)
            WriteAt(m, ItemRow(item), b.top + 2 + (item - list.firstVisible), b.left,
                    work.listAttribute);
    } else {
        WriteAt(m, ItemRow(bar), list.barRow, b.left, work.listAttribute);
    }

    if (list.lastVisible == work.itemCount && list.selection >= work.itemCount) {
        list.selection = work.itemCount;
        list.barRow = b.bottom;
    } else {
        list.barRow = b.bottom - d;
    }
    WriteAt(m, ItemRow(list.selection), list.barRow, b.left, work.highlightAttribute);

    if (work.placePointer)
        MouseSetPosition(m, static_cast<int16_t>((b.left + b.width / 2 - 1) * 8),
                         static_cast<int16_t>((list.barRow - 1) * 8));
    list.barItem = list.selection;

    if (Scrolls()) DrawScrollMarks(m);
    DropPresses(m);
    ShowPointer(m);
}

// Shows the page that starts at `first`, or the last page when fewer than
// a page of items start there.
void ShowPageFrom(int first) {
    list.firstVisible = first;
    list.lastVisible = first + work.pageSize - 1;
    if (list.lastVisible > work.itemCount) {
        list.lastVisible = work.itemCount;
        list.firstVisible = work.itemCount - work.pageSize + 1;
    }
    list.barItem = kNoBar;
}

// Brings `item` into view with the bar on it, as a found letter does.
void GoTo(Machine& m, int item) {
    list.selection = item;
    if (item < list.firstVisible || item > list.lastVisible) ShowPageFrom(item);
    DrawList(m);
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void LetterSearch(Machine& m, char key) {
    const char wanted = UpperCase(key);
    int item = list.selection;
    for (int tried = 0; tried < work.itemCount; ++tried) {
        item = item >= work.itemCount ? 1 : item + 1;
        const std::string_view text = work.items->view(work.items->lowerBound + item - 1);
        const size_t first = text.find_first_not_of(' ');
        if (first != std::string_view::npos && UpperCase(text[first]) == wanted) {
            GoTo(m, item);
            return;
        }
    }
}

// The key a click on the window gives, or nothing.
bool ReadClick(Machine& m, std::string& key) {
    const PopListLayout& b = work.layout;
    const auto [row, column] = PointerCell(m);
    if (Zone{b.top + 2, b.left, b.bottom, b.right}.contains(row, column)) {
        const int item = list.firstVisible + row - (b.top + 2);
        if (!PressesPending(m)) return false;
        if (item == list.barItem) {
            key = keys::kEnter;
            return true;
        }
        list.selection = item;
        DrawList(m);
        return false;
    }
    if (!PressesPending(m)) return false;
    if (column < b.left - 1 || column > b.right + 1) {
        key = keys::kEsc;
    } else if (Scrolls() && row == b.top + 1) {
        key = ScreenCharacter(m, row, column) == kDownMark ? keys::kPageDown : keys::kPageUp;
    } else if (Scrolls() && row == b.bottom + 1) {
        key = ScreenCharacter(m, row, column) == kUpMark ? keys::kPageUp : keys::kPageDown;
    } else {
        key = keys::kEsc;
    }
    return true;
}

void Home(Machine& m) {
    if (list.selection == 1) {
        RejectSound(m);
        return;
    }
    list.selection = 1;
    ShowPageFrom(1);
    DrawList(m);
}

void End(Machine& m) {
    if (list.selection == work.itemCount) {
        RejectSound(m);
        return;
    }
    list.selection = work.itemCount;
    ShowPageFrom(work.itemCount);
    DrawList(m);
}

// Past either end a list that fits its page wraps round, with the page as
// it is; a scrolling one refuses.
void Down(Machine& m) {
    if (list.selection >= work.itemCount) {
        if (Scrolls()) return RejectSound(m);
        list.selection = 1;
    } else if (++list.selection > list.lastVisible) {
        ++list.firstVisible, ++list.lastVisible;
        list.barItem = kNoBar;
    }
    DrawList(m);
}

void Up(Machine& m) {
    if (list.selection <= 1) {
        if (Scrolls()) return RejectSound(m);
        list.selection = work.itemCount;
    } else if (--list.selection < list.firstVisible) {
        --list.firstVisible, --list.lastVisible;
        list.barItem = kNoBar;
    }
    DrawList(m);
}

void PageUp(Machine& m) {
    if (list.selection - work.pageSize < 1) return End(m);
    list.selection -= work.pageSize;
    list.firstVisible -= work.pageSize;
    list.lastVisible -= work.pageSize;
    if (list.firstVisible < 1) {
        list.firstVisible = 1;
        list.lastVisible = work.pageSize;
    }
    list.barItem = kNoBar;
    DrawList(m);
}

void PageDown(Machine& m) {
    if (list.selection + work.pageSize > work.itemCount && list.lastVisible == work.itemCount)
        return Home(m);
    list.selection += work.pageSize;
    list.firstVisible += work.pageSize;
    list.lastVisible += work.pageSize;
    if (list.lastVisible > work.itemCount) {
        list.selection = work.itemCount;
        ShowPageFrom(work.itemCount);
    }
    list.barItem = kNoBar;
    DrawList(m);
}

void HandleExtended(Machine& m, int code) {
    switch (code) {
        case scan::kDown:
            return Down(m);
        case scan::kUp:
            return Up(m);
        case scan::kPageUp:
            return PageUp(m);
        case scan::kPageDown:
            return PageDown(m);
        case scan::kHome:
            return Home(m);
        case scan::kEnd:
            return End(m);
        default:
            return RejectSound(m);
    }
}

void Open(Machine& m, std::string& title, int16_t foreground, int16_t background,
          int16_t titleForeground, int16_t titleBackground, int16_t& shadow, int wanted) {
    const PopListLayout& b = work.layout;
    const WindowRequest w = DrawWindow(m, b.top, b.left, b.bottom, b.right,
                                       FrameStyle::SingleVertical, foreground, background, shadow);
    shadow = w.shadow;

    const long length = static_cast<long>(title.size());
    if (length != b.width) {
        const long k = RoundHalfEven(b.width / 2.0 - length / 2.0 - 0.5);
        std::string centred = Blanks(b.width);
        centred.replace(static_cast<size_t>(k), static_cast<size_t>(std::min(length, b.width - k)),
                        title);
        title = centred;
    }
    WriteAt(m, title, b.top, b.left, WindowAttribute(titleForeground, titleBackground));
    WriteAt(m, std::string(static_cast<size_t>(b.width), static_cast<char>(205)), b.top + 1, b.left,
            work.listAttribute);

    if (wanted < 1 || wanted > work.itemCount) wanted = 1;
    // The first page with item 1 first, then on to the wanted item: the
    // pointer is placed on the bar of the first drawing.
    list.selection = 1;
    ShowPageFrom(1);
    DrawList(m);
    if (wanted != 1) GoTo(m, wanted);
    work.placePointer = false;
}

}  // namespace

std::string ShownItem(const std::string& item) {
    return std::string(ShownPart(item));
}

PopListLayout LayOutLongPopList(const std::string& title, int& pageSize, int itemCount,
                                const TextArray& items, std::string& placement) {
    if (pageSize > itemCount) pageSize = itemCount;
    PopListLayout b;
    size_t width = title.size();
    for (int k = 1; k <= itemCount; ++k)
        width = std::max(width, ShownPart(items.view(items.lowerBound + k - 1)).size());
    const auto w = static_cast<int16_t>(std::min<size_t>(width, 32767));
    b.width = w;
    const auto height = static_cast<int16_t>(std::min(pageSize, 32767));

    if (IsRowColumnPlacement(placement)) {
        const PlacementCell cell = RowColumnPlacement(placement, "02", RoundHalfEven(40 - w / 2.0));
        b.top = static_cast<int16_t>(cell.row + 1);
        b.left = cell.column;
    } else {
        int16_t quadrant = QuadrantPlacement(placement), row = 0, column = 0, status = 0;
        SETQUAD(quadrant, row, column, w, height, status);
        b.top = RoundHalfEven(row - (height + 2) / 2.0 + 0.5);
        b.left = RoundHalfEven(column - w / 2.0 + 0.5);
    }
    b.bottom = static_cast<int16_t>(b.top + height + 1);
    b.right = static_cast<int16_t>(b.left + w - 1);
    return b;
}

PopListLayout LayOutPopList(const std::string& title, int16_t& pageSize, int16_t itemCount,
                            const TextArray& items, std::string& placement) {
    int page = pageSize;
    const PopListLayout b = LayOutLongPopList(title, page, itemCount, items, placement);
    pageSize = static_cast<int16_t>(page);
    return b;
}

void PopListLong(Machine& m, std::string& title, int& pageSize, int itemCount,
                 const TextArray& items, int16_t foreground, int16_t background,
                 int16_t titleForeground, int16_t titleBackground, std::string& placement,
                 int16_t& shadow, int& selection, int& result,
                 const std::vector<std::string>& endKeys) {
    result = 0;
    work = Work{};
    if (itemCount < 1) {
        // Nothing to choose from: the same as a cancel, and nothing drawn.
        selection = 0;
        result = -1;
        title.clear();
        return;
    }
    if (pageSize > itemCount) pageSize = itemCount;
    if (pageSize < 1) pageSize = 1;
    work.items = &items;
    work.itemCount = itemCount;
    work.pageSize = pageSize;
    work.listAttribute = WindowAttribute(foreground, background);
    work.highlightAttribute = WindowAttribute(background, foreground);
    MouseReset(m, work.mousePresent);
    ShowPointer(m);
    MouseSetPosition(m, 0, 0);
    work.placePointer = true;
    HidePointer(m);

    work.layout = LayOutLongPopList(title, pageSize, itemCount, items, placement);
    Open(m, title, foreground, background, titleForeground, titleBackground, shadow, selection);

    for (;;) {
        DropPresses(m);
        const std::string key = WaitForKey(m, work.mousePresent,
                                           [&](std::string& click) { return ReadClick(m, click); });
        const auto end = std::find(endKeys.begin(), endKeys.end(), key);
        if (end != endKeys.end()) {
            selection = list.selection;
            result = -2 - static_cast<int>(end - endKeys.begin());
            break;
        }
        if (keys::IsExtended(key)) {
            HandleExtended(m, keys::ScanCode(key));
        } else if (key == keys::kEnter) {
            selection = result = list.selection;
            break;
        } else if (key == keys::kEsc) {
            selection = 0;
            result = -1;
            break;
        } else {
            const int before = list.selection;
            LetterSearch(m, key[0]);
            if (list.selection == before) RejectSound(m);
        }
    }
    HidePointer(m);
    title.clear();
}

void POPLIST(Machine& m, std::string& title, int16_t& pageSize, int16_t itemCount,
             const TextArray& items, int16_t foreground, int16_t background,
             int16_t titleForeground, int16_t titleBackground, std::string& placement,
             int16_t& shadow, int16_t& selection, int16_t& result) {
    int page = pageSize, chosen = selection, answer = result;
    PopListLong(m, title, page, itemCount, items, foreground, background, titleForeground,
                titleBackground, placement, shadow, chosen, answer);
    pageSize = static_cast<int16_t>(page);
    selection = static_cast<int16_t>(chosen);
    result = static_cast<int16_t>(answer);
}

void PopListAll(Machine& m, std::string& title, int16_t itemCount, const TextArray& items,
                int16_t /*unused*/, int16_t foreground, int16_t background, int16_t titleForeground,
                int16_t titleBackground, std::string& placement, int16_t& shadow,
                int16_t& selection, int16_t& result) {
    int16_t pageSize = itemCount;
    const int16_t count = itemCount;
    POPLIST(m, title, pageSize, count, items, foreground, background, titleForeground,
            titleBackground, placement, shadow, selection, result);
}

}  // namespace portalix
