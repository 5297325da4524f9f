#include "toolkit/poplist.h"

#include <algorithm>

#include "text/video_write.h"
#include "toolkit/blanks.h"
#include "toolkit/key_texts.h"
#include "toolkit/makewind.h"
#include "toolkit/mouse_services.h"
#include "toolkit/placement.h"
#include "toolkit/reject_sound.h"
#include "toolkit/setquad.h"
#include "toolkit/text_value.h"

namespace portalix {

namespace {

// A key or a mouse report ends an idle, so a long one keeps the program
// asleep while nothing happens.
constexpr double kIdleSeconds = 3600;
constexpr char kUpMark = 30, kDownMark = 31;

// Keeps MouseShow and MouseHide strictly alternating across calls.
bool pointerShown = false;

// Working state of the list, rebuilt by every call.
struct Work {
    PopListLayout layout;
    int16_t pageSize = 1, itemCount = 1;
    const TextArray* items = nullptr;
    int16_t listAttribute = 0, highlightAttribute = 0;
    int16_t firstVisible = 1, lastVisible = 1, previousSelection = 1;
    int barRow = 0;
    int16_t mousePresent = 0;
    bool placePointer = false;
    int16_t status = 0;  // scratch for the routines called; never read
};
Work work;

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

int16_t Attr(int foreground, int background) {
    return static_cast<int16_t>((background & 7) * 16 + foreground);
}

bool Scrolls() {
    return work.pageSize < work.itemCount;
}

void Write(Machine& m, const std::string& text, int row, int column, int16_t attribute) {
    VideoWrite(m, text, static_cast<int16_t>(row), static_cast<int16_t>(column), attribute,
               work.status);
}

// An item as it stands on its row: the shown part padded or cut to the width.
std::string ItemRow(int item) {
    std::string shown = ShownItem(work.items->at(work.items->lowerBound + item - 1));
    shown.resize(static_cast<size_t>(std::max<int>(work.layout.width, 0)), ' ');
    return shown;
}

bool PressesPending(Machine& m) {
    int16_t left = 0, right = 0;
    MouseGetPressCounts(m, left, right);
    return left + right != 0;
}

void DropPresses(Machine& m) {
    if (work.mousePresent == 0) return;
    while (PressesPending(m)) {
    }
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
    Write(m, marks, b.top + 1, column, work.listAttribute);
    Write(m, marks, b.bottom + 1, column, work.listAttribute);
}

void DrawList(Machine& m, int16_t& selection) {
    const PopListLayout& b = work.layout;
    if (work.firstVisible < 1) work.firstVisible = 1;
    if (work.lastVisible > work.itemCount) work.lastVisible = work.itemCount;
    const int d = std::clamp(work.lastVisible - selection, 0, work.pageSize - 1);
    HidePointer(m);

    const int prev = work.previousSelection;
    if (selection == prev || prev < work.firstVisible || prev > work.lastVisible) {
        for (int item = work.firstVisible; item <= work.lastVisible; ++item)
            Write(m, ItemRow(item), b.top + 2 + (item - work.firstVisible), b.left,
                  work.listAttribute);
    } else {
        Write(m, ItemRow(prev), work.barRow, b.left, work.listAttribute);
    }

    if (work.lastVisible == work.itemCount && selection >= work.itemCount) {
        selection = work.itemCount;
        work.barRow = b.bottom;
    } else {
        work.barRow = b.bottom - d;
    }
    Write(m, ItemRow(selection), work.barRow, b.left, work.highlightAttribute);

    if (work.placePointer)
        MouseSetPosition(m, static_cast<int16_t>((b.left + b.width / 2 - 1) * 8),
                         static_cast<int16_t>((work.barRow - 1) * 8));
    work.previousSelection = selection;

    if (Scrolls()) DrawScrollMarks(m);
    DropPresses(m);
    ShowPointer(m);
}

// Brings `item` into view with the highlight on it, as a found letter does.
void GoTo(Machine& m, int16_t& selection, int16_t item) {
    selection = item;
    if (item < work.firstVisible || item > work.lastVisible) {
        work.previousSelection = selection;
        work.firstVisible = selection;
        work.lastVisible = static_cast<int16_t>(selection + work.pageSize - 1);
        if (work.lastVisible > work.itemCount) {
            work.lastVisible = work.itemCount;
            work.firstVisible = static_cast<int16_t>(work.itemCount - work.pageSize + 1);
        }
    }
    DrawList(m, selection);
    work.previousSelection = selection;
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void LetterSearch(Machine& m, int16_t& selection, char key) {
    const char wanted = UpperCase(key);
    int item = selection;
    for (int tried = 0; tried < work.itemCount; ++tried) {
        item = item >= work.itemCount ? 1 : item + 1;
        const std::string& text = work.items->at(work.items->lowerBound + item - 1);
        const size_t first = text.find_first_not_of(' ');
        if (first != std::string::npos && UpperCase(text[first]) == wanted) {
            GoTo(m, selection, static_cast<int16_t>(item));
            return;
        }
    }
}

// The key a click on the window gives, or nothing.
bool ReadClick(Machine& m, int16_t& selection, std::string& key) {
    const PopListLayout& b = work.layout;
    int16_t x = 0, y = 0;
    MouseGetPosition(m, x, y);
    const int column = x / 8 + 1, row = y / 8 + 1;
    if (row >= b.top + 2 && row <= b.bottom && column >= b.left && column <= b.right) {
        const int item = work.firstVisible + row - (b.top + 2);
        if (!PressesPending(m)) return false;
        if (item == work.previousSelection) {
            key = keys::kEnter;
            return true;
        }
        selection = static_cast<int16_t>(item);
        DrawList(m, selection);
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

std::string WaitForKey(Machine& m, int16_t& selection) {
    for (;;) {
        std::string key;
        if (work.mousePresent != 0 && ReadClick(m, selection, key)) return key;
        key = m.readKey();
        if (!key.empty()) return key;
        m.idle(kIdleSeconds);
    }
}

void Home(Machine& m, int16_t& selection) {
    if (selection == 1) {
        RejectSound(m);
        return;
    }
    selection = work.previousSelection = 1;
    work.firstVisible = 1;
    work.lastVisible = work.pageSize;
    DrawList(m, selection);
}

void End(Machine& m, int16_t& selection) {
    if (selection == work.itemCount) {
        RejectSound(m);
        return;
    }
    selection = work.previousSelection = work.itemCount;
    work.lastVisible = work.itemCount;
    work.firstVisible = static_cast<int16_t>(work.itemCount - work.pageSize + 1);
    DrawList(m, selection);
}

void Down(Machine& m, int16_t& selection) {
    ++selection;
    if (selection > work.itemCount) {
        if (Scrolls()) {
            selection = work.itemCount;
            RejectSound(m);
            return;
        }
        selection = 1;
        work.previousSelection = work.itemCount;
        work.firstVisible = 1;
        work.lastVisible = work.itemCount;
    } else if (selection > work.lastVisible) {
        ++work.firstVisible, ++work.lastVisible;
        work.previousSelection = 0;
    }
    DrawList(m, selection);
}

void Up(Machine& m, int16_t& selection) {
    --selection;
    if (selection < 1) {
        if (Scrolls()) {
            selection = 1;
            RejectSound(m);
            return;
        }
        selection = work.itemCount;
        work.previousSelection = 1;
        work.firstVisible = 1;
        work.lastVisible = work.itemCount;
    } else if (selection < work.firstVisible) {
        --work.firstVisible, --work.lastVisible;
        work.previousSelection = 0;
    }
    DrawList(m, selection);
}

void PageUp(Machine& m, int16_t& selection) {
    work.previousSelection = selection;
    if (selection - work.pageSize < 1) {
        End(m, selection);
        return;
    }
    selection = static_cast<int16_t>(selection - work.pageSize);
    work.firstVisible = static_cast<int16_t>(work.firstVisible - work.pageSize);
    work.lastVisible = static_cast<int16_t>(work.lastVisible - work.pageSize);
    if (work.firstVisible < 1) {
        work.firstVisible = 1;
        work.lastVisible = work.pageSize;
    }
    DrawList(m, selection);
}

void PageDown(Machine& m, int16_t& selection) {
    work.previousSelection = selection;
    if (selection + work.pageSize > work.itemCount && work.lastVisible == work.itemCount) {
        Home(m, selection);
        return;
    }
    selection = static_cast<int16_t>(selection + work.pageSize);
    work.firstVisible = static_cast<int16_t>(work.firstVisible + work.pageSize);
    work.lastVisible = static_cast<int16_t>(work.lastVisible + work.pageSize);
    if (work.lastVisible > work.itemCount) {
        work.lastVisible = work.itemCount;
        work.firstVisible = static_cast<int16_t>(work.itemCount - work.pageSize + 1);
        selection = work.previousSelection = work.itemCount;
    }
    DrawList(m, selection);
}

void HandleExtended(Machine& m, int16_t& selection, int code) {
    switch (code) {
        case scan::kDown:
            return Down(m, selection);
        case scan::kUp:
            return Up(m, selection);
        case scan::kPageUp:
            return PageUp(m, selection);
        case scan::kPageDown:
            return PageDown(m, selection);
        case scan::kHome:
            return Home(m, selection);
        case scan::kEnd:
            return End(m, selection);
        default:
            return RejectSound(m);
    }
}

void Open(Machine& m, std::string& title, int16_t foreground, int16_t background,
          int16_t titleForeground, int16_t titleBackground, int16_t& shadow, int16_t& selection) {
    const PopListLayout& b = work.layout;
    WindowRequest w;
    w.top = b.top, w.left = b.left, w.bottom = b.bottom, w.right = b.right;
    w.style = FrameStyle::SingleVertical;
    w.foreground = foreground, w.background = background;
    w.explode = 0, w.shadow = shadow;
    MAKEWIND(m, w);
    shadow = w.shadow;

    const long length = static_cast<long>(title.size());
    if (length != b.width) {
        const long k = RoundHalfEven(b.width / 2.0 - length / 2.0 - 0.5);
        std::string centred = Blanks(b.width);
        centred.replace(static_cast<size_t>(k), static_cast<size_t>(std::min(length, b.width - k)),
                        title);
        title = centred;
    }
    Write(m, title, b.top, b.left, Attr(titleForeground, titleBackground));
    Write(m, std::string(static_cast<size_t>(b.width), static_cast<char>(205)), b.top + 1, b.left,
          work.listAttribute);

    if (selection < 1 || selection > work.itemCount) selection = 1;
    const int16_t wanted = selection;
    selection = work.previousSelection = work.firstVisible = 1;
    work.lastVisible = work.pageSize;
    DrawList(m, selection);
    if (wanted != 1) GoTo(m, selection, wanted);
    work.placePointer = false;
}

}  // namespace

std::string ShownItem(const std::string& item) {
    const size_t hidden = item.find('\0');
    return hidden == std::string::npos || hidden == 0 ? item : item.substr(0, hidden);
}

PopListLayout LayOutPopList(const std::string& title, int16_t& pageSize, int16_t itemCount,
                            const TextArray& items, std::string& placement) {
    if (pageSize > itemCount) pageSize = itemCount;
    PopListLayout b;
    size_t width = title.size();
    for (int k = 1; k <= itemCount; ++k)
        width = std::max(width, ShownItem(items.at(items.lowerBound + k - 1)).size());
    const auto w = static_cast<int16_t>(std::min<size_t>(width, 32767));
    b.width = w;

    if (IsRowColumnPlacement(placement)) {
        const PlacementCell cell = RowColumnPlacement(placement, "02", RoundHalfEven(40 - w / 2.0));
        b.top = static_cast<int16_t>(cell.row + 1);
        b.left = cell.column;
    } else {
        int16_t quadrant = QuadrantPlacement(placement), row = 0, column = 0, status = 0;
        SETQUAD(quadrant, row, column, w, pageSize, status);
        b.top = RoundHalfEven(row - (pageSize + 2) / 2.0 + 0.5);
        b.left = RoundHalfEven(column - w / 2.0 + 0.5);
    }
    b.bottom = static_cast<int16_t>(b.top + pageSize + 1);
    b.right = static_cast<int16_t>(b.left + w - 1);
    return b;
}

void POPLIST(Machine& m, std::string& title, int16_t& pageSize, int16_t itemCount,
             const TextArray& items, int16_t foreground, int16_t background,
             int16_t titleForeground, int16_t titleBackground, std::string& placement,
             int16_t& shadow, int16_t& selection, int16_t& result) {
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
    work.listAttribute = Attr(foreground, background);
    work.highlightAttribute = Attr(background, foreground);
    MouseReset(m, work.mousePresent);
    ShowPointer(m);
    MouseSetPosition(m, 0, 0);
    work.placePointer = true;
    HidePointer(m);

    work.layout = LayOutPopList(title, pageSize, itemCount, items, placement);
    Open(m, title, foreground, background, titleForeground, titleBackground, shadow, selection);

    for (;;) {
        DropPresses(m);
        const std::string key = WaitForKey(m, selection);
        if (keys::IsExtended(key)) {
            HandleExtended(m, selection, keys::ScanCode(key));
        } else if (key == keys::kEnter) {
            result = selection;
            break;
        } else if (key == keys::kEsc) {
            selection = 0;
            result = -1;
            break;
        } else {
            const int16_t before = selection;
            LetterSearch(m, selection, key[0]);
            if (selection == before) RejectSound(m);
        }
    }
    HidePointer(m);
    title.clear();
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
