/*
 * Shows a titled list in a window and lets the user choose from it by key or mouse. run() settles
 * the page size and layout, has open() draw the window and first page, then handles one key at a
 * time; readClick turns clicks into keys or moves the bar itself. The movement methods change the
 * selection and the visible range, then call drawList, which compares them with the bar's last
 * item and row to decide how much to repaint. Items count from 1 throughout and are mapped to the
 * array's lower bound on access.
 */
#include "toolkit/pop_list.h"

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

// readClick recognises these marks by reading them back from the screen, so drawing and clicking
// must use the same codes.
constexpr char kUpMark = 30, kDownMark = 31;

// The part of an item that shows: up to a character 0 after the first.
std::string_view ShownPart(std::string_view item) {
    // "ab", a character 0 and "cd" show as "ab"; a 0 in first place hides nothing. The result is a
    // view into the item, valid only as long as the item's text.
    const size_t hidden = item.find('\0');
    return hidden == std::string_view::npos || hidden == 0 ? item : item.substr(0, hidden);
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string ShownItem(const std::string& item) {
    return std::string(ShownPart(item));
}

PopListLayout LayOutLongPopList(const std::string& title, int& pageSize, int itemCount,
                                const TextArray& items, const Placement& placement) {
    // The reduced page size goes back to the caller through the reference.
    if (pageSize > itemCount) pageSize = itemCount;
    PopListLayout b;
    size_t width = title.size();
    for (int k = 1; k <= itemCount; ++k)
        width = std::max(width, ShownPart(items.view(items.lowerBound + k - 1)).size());
    const auto w = static_cast<int16_t>(std::min<size_t>(width, 32767));
    b.width = w;
    const auto height = static_cast<int16_t>(std::min(pageSize, 32767));

    if (placement.form() != Placement::Form::Quadrant) {
        // `b.top` is the title row, one below the top frame line. The rule is at `b.top + 1` and
        // the items run from `b.top + 2` to `b.bottom`.
        b.top = static_cast<int16_t>(placement.row() + 1);
        b.left = placement.columnFor(w);
    } else {
        int16_t quadrant = placement.quadrant(), row = 0, column = 0, status = 0;
        SETQUAD(quadrant, row, column, w, height, status, placement.page());
        // The two extra rows are the title and the rule. Around row 13 a height of 9 gives 13 -
        // 5.5 + 0.5 = 8, so the interior takes rows 8 to 18.
        b.top = RoundHalfEven(row - (height + 2) / 2.0 + 0.5);
        b.left = RoundHalfEven(column - w / 2.0 + 0.5);
    }
    b.bottom = static_cast<int16_t>(b.top + height + 1);
    b.right = static_cast<int16_t>(b.left + w - 1);
    return b;
}

PopList::PopList(Machine& m, PopListRequest request) : m_(m), request_(std::move(request)) {}

// The driver counts hides against shows, so a repeated call would leave the pointer in the wrong
// state; `pointerShown_` lets only real changes through.
void PopList::showPointer() {
    if (pointerShown_) return;
    MouseShow(m_);
    pointerShown_ = true;
}

void PopList::hidePointer() {
    if (!pointerShown_) return;
    MouseHide(m_);
    pointerShown_ = false;
}

// An item as it stands on its row: the shown part padded or cut to the width.
std::string PopList::itemRow(int item) const {
    const TextArray& items = request_.items;
    std::string shown(ShownPart(items.view(items.lowerBound + item - 1)));
    // Padding to the full width wipes what a longer item left on the row.
    shown.resize(static_cast<size_t>(std::max<int>(layout_.width, 0)), ' ');
    return shown;
}

// The marks are centred on the window even when it is narrower than they
// are; near a screen edge they are cut at the edge rather than run on into
// the neighbouring row.
void PopList::drawScrollMarks() {
    const PopListLayout& b = layout_;
    std::string marks{' ', kUpMark, ' ', static_cast<char>(205), ' ', kDownMark, ' '};
    // The seven cells start three left of the middle: columns 30 to 50 give 37 to 43.
    int column = RoundHalfEven(b.left + (b.right - b.left) / 2.0 - 3);
    if (column < 1) {
        // A start at column -2 loses its first three characters and is drawn from column 1.
        marks.erase(0, static_cast<size_t>(std::min<int>(1 - column, 7)));
        column = 1;
    }
    const int columns = m_.pageSize().columns;
    if (column + static_cast<int>(marks.size()) - 1 > columns)
        marks.resize(static_cast<size_t>(std::max(columns - column + 1, 0)));
    WriteAt(m_, marks, b.top + 1, column, listAttribute_);
    WriteAt(m_, marks, b.bottom + 1, column, listAttribute_);
}

void PopList::drawList() {
    const PopListLayout& b = layout_;
    const int itemCount = request_.itemCount, pageSize = request_.pageSize;
    if (firstVisible_ < 1) firstVisible_ = 1;
    if (lastVisible_ > itemCount) lastVisible_ = itemCount;
    // The distance from the selection up to the page's last item, which gives the bar's row
    // counted from the bottom: with item 10 on row 16, item 7 has distance 3 and goes on row 13.
    const int d = std::clamp(lastVisible_ - selection_, 0, pageSize - 1);
    // The pointer is hidden before any writing, as the driver could otherwise put back an old cell
    // over the new text.
    hidePointer();

    // When the old bar is still on the page and the selection has left it, only that row is
    // restored. A bar outside the page, or one already on the selection, has the whole page
    // rewritten.
    const int bar = barItem_;
    if (bar == selection_ || bar < firstVisible_ || bar > lastVisible_) {
        for (int item = firstVisible_; item <= lastVisible_; ++item)
            WriteAt(m_, itemRow(item), b.top + 2 + (item - firstVisible_), b.left, listAttribute_);
    } else {
        // `barRow_` still holds the old row here, so this must come before it is worked out anew.
        WriteAt(m_, itemRow(bar), barRow_, b.left, listAttribute_);
    }

    if (lastVisible_ == itemCount && selection_ >= itemCount) {
        selection_ = itemCount;
        barRow_ = b.bottom;
    } else {
        barRow_ = b.bottom - d;
    }
    WriteAt(m_, itemRow(selection_), barRow_, b.left, highlightAttribute_);

    // Driver units are 8 per cell counted from 0, hence the 1 taken off the column and the row.
    if (placePointer_)
        MouseSetPosition(m_, static_cast<int16_t>((b.left + b.width / 2 - 1) * 8),
                         static_cast<int16_t>((barRow_ - 1) * 8));
    barItem_ = selection_;

    if (scrolls()) drawScrollMarks();
    DropPresses(m_);
    showPointer();
}

// Shows the page that starts at `first`, or the last page when fewer than
// a page of items start there.
void PopList::showPageFrom(int first) {
    // Of 20 items with a page of 8, a start at 18 becomes 13 to 20. The page size must not exceed
    // the item count, or the first item would fall below 1. Nothing is drawn here; drawList has to
    // follow.
    firstVisible_ = first;
    lastVisible_ = first + request_.pageSize - 1;
    if (lastVisible_ > request_.itemCount) {
        lastVisible_ = request_.itemCount;
        firstVisible_ = request_.itemCount - request_.pageSize + 1;
    }
    barItem_ = kNoBar;
}

// Brings `item` into view with the bar on it, as a found letter does.
void PopList::goTo(int item) {
    selection_ = item;
    if (item < firstVisible_ || item > lastVisible_) showPageFrom(item);
    drawList();
}

// The search starts after the selection and wraps, so the current item is tried last: of 5 items
// from item 4 the order is 5, 1, 2, 3, 4. It compares the first nonblank character from
// `searchFrom` on, in the whole item, including any part that is not shown.
void PopList::letterSearch(char key) {
    const char wanted = UpperCase(key);
    const TextArray& items = request_.items;
    int item = selection_;
    for (int tried = 0; tried < request_.itemCount; ++tried) {
        item = item >= request_.itemCount ? 1 : item + 1;
        std::string_view text = items.view(items.lowerBound + item - 1);
        // The smaller of the two lengths is taken because removing more than the view holds is
        // undefined.
        text.remove_prefix(std::min(text.size(), static_cast<size_t>(request_.searchFrom)));
        const size_t first = text.find_first_not_of(' ');
        if (first != std::string_view::npos && UpperCase(text[first]) == wanted) {
            goTo(item);
            return;
        }
    }
}

// The key a click on the window gives, or nothing.
bool PopList::readClick(std::string& key) {
    // True means `key` has been set for run() to handle; false means there is no key, even if the
    // click moved the bar.
    const PopListLayout& b = layout_;
    const auto [row, column] = PointerCell(m_);
    if (Zone{b.top + 2, b.left, b.bottom, b.right}.contains(row, column)) {
        const int item = firstVisible_ + row - (b.top + 2);
        if (!PressesPending(m_)) return false;
        // With marking on, a click on an item selects and marks it at once and does not close the
        // list.
        if (request_.mark) {
            selection_ = item;
            drawList();
            markSelection();
            return false;
        }
        // A click on the item that already has the bar chooses it; on another item it only moves
        // the bar there.
        if (item == barItem_) {
            key = keys::kEnter;
            return true;
        }
        selection_ = item;
        drawList();
        return false;
    }
    if (!PressesPending(m_)) return false;
    // The side frame columns are not yet outside. Clicks beyond them cancel, as do clicks on the
    // title row, above or below the window, and on the rule and bottom line when the list does not
    // scroll.
    if (column < b.left - 1 || column > b.right + 1) {
        key = keys::kEsc;
    } else if (scrolls() && row == b.top + 1) {
        // On the rule, all but the down mark pages up; on the bottom line, all but the up mark
        // pages down.
        key = ScreenCharacter(m_, row, column) == kDownMark ? keys::kPageDown : keys::kPageUp;
    } else if (scrolls() && row == b.bottom + 1) {
        key = ScreenCharacter(m_, row, column) == kUpMark ? keys::kPageUp : keys::kPageDown;
    } else {
        key = keys::kEsc;
    }
    return true;
}

// Callers check first that `mark` is set. The bar already stands on the selection, so drawList
// rewrites the whole page.
void PopList::markSelection() {
    request_.mark(selection_);
    drawList();
}

void PopList::home() {
    if (selection_ == 1) {
        RejectSound(m_);
        return;
    }
    selection_ = 1;
    showPageFrom(1);
    drawList();
}

void PopList::end() {
    if (selection_ == request_.itemCount) {
        RejectSound(m_);
        return;
    }
    // Asking for a page that starts at the last item makes showPageFrom fall back to the last full
    // page.
    selection_ = request_.itemCount;
    showPageFrom(request_.itemCount);
    drawList();
}

// Past either end a list that fits its page wraps round, with the page as
// it is; a scrolling one refuses.
void PopList::down() {
    if (selection_ >= request_.itemCount) {
        if (scrolls()) return RejectSound(m_);
        selection_ = 1;
    } else if (++selection_ > lastVisible_) {
        ++firstVisible_, ++lastVisible_;
        barItem_ = kNoBar;
    }
    drawList();
}

void PopList::up() {
    if (selection_ <= 1) {
        if (scrolls()) return RejectSound(m_);
        selection_ = request_.itemCount;
    } else if (--selection_ < firstVisible_) {
        --firstVisible_, --lastVisible_;
        barItem_ = kNoBar;
    }
    drawList();
}

void PopList::pageUp() {
    const int pageSize = request_.pageSize;
    // From within the first page's worth of items this goes round to the last item: with a page of
    // 8, selection 5 does so, while selection 9 moves to 1.
    if (selection_ - pageSize < 1) return end();
    selection_ -= pageSize;
    firstVisible_ -= pageSize;
    lastVisible_ -= pageSize;
    if (firstVisible_ < 1) {
        firstVisible_ = 1;
        lastVisible_ = pageSize;
    }
    barItem_ = kNoBar;
    drawList();
}

void PopList::pageDown() {
    const int pageSize = request_.pageSize, itemCount = request_.itemCount;
    // Going round to the first item needs the last page in view. With 20 items and a page of 8,
    // selection 5 on the first page goes to 13, then 20, then 1.
    if (selection_ + pageSize > itemCount && lastVisible_ == itemCount) return home();
    selection_ += pageSize;
    firstVisible_ += pageSize;
    lastVisible_ += pageSize;
    if (lastVisible_ > itemCount) {
        selection_ = itemCount;
        showPageFrom(itemCount);
    }
    barItem_ = kNoBar;
    drawList();
}

void PopList::handleExtended(int code) {
    switch (code) {
        case scan::kDown:
            return down();
        case scan::kUp:
            return up();
        case scan::kPageUp:
            return pageUp();
        case scan::kPageDown:
            return pageDown();
        case scan::kHome:
            return home();
        case scan::kEnd:
            return end();
        default:
            return RejectSound(m_);
    }
}

void PopList::open() {
    const PopListLayout& b = layout_;
    const Palette& c = request_.colours;
    const WindowRequest w =
        DrawWindow(m_, b.top, b.left, b.bottom, b.right, FrameStyle::SingleVertical,
                   c.frame.foreground, c.frame.background, request_.shadow);
    // Drawing the window may clear the shadow, so the outcome is kept in the request.
    request_.shadow = w.shadow;

    std::string& title = request_.title;
    const long length = static_cast<long>(title.size());
    if (length != b.width) {
        // A title of 8 in a width of 21 gets 10.5 - 4 - 0.5 = 6 blanks before it and 7 after. The
        // layout is at least as wide as the title, which keeps `k` from going negative.
        const long k = RoundHalfEven(b.width / 2.0 - length / 2.0 - 0.5);
        std::string centred = Blanks(b.width);
        centred.replace(static_cast<size_t>(k), static_cast<size_t>(std::min(length, b.width - k)),
                        title);
        title = centred;
    }
    WriteAt(m_, title, b.top, b.left, c.title.attribute());
    WriteAt(m_, std::string(static_cast<size_t>(b.width), static_cast<char>(205)), b.top + 1,
            b.left, listAttribute_);

    // A starting selection outside the list falls back to the first item.
    int wanted = request_.selection;
    if (wanted < 1 || wanted > request_.itemCount) wanted = 1;
    // The first page with item 1 first, then on to the wanted item: the
    // pointer is placed on the bar of the first drawing.
    selection_ = 1;
    showPageFrom(1);
    drawList();
    if (wanted != 1) goTo(wanted);
    placePointer_ = false;
}

PopListResult PopList::run() {
    PopListResult result;
    PopListRequest& r = request_;
    if (r.itemCount < 1) return result;  // nothing to choose from: as a cancel, nothing drawn
    // The page size is brought into 1 to the item count before the layout, since the paging
    // arithmetic relies on it.
    if (r.pageSize > r.itemCount) r.pageSize = r.itemCount;
    if (r.pageSize < 1) r.pageSize = 1;
    listAttribute_ = r.colours.text.attribute();
    highlightAttribute_ = r.colours.highlight.attribute();
    // The reset comes before the other mouse calls because they do nothing until it has found a
    // mouse.
    MouseReset(m_, mousePresent_);
    showPointer();
    MouseSetPosition(m_, 0, 0);
    placePointer_ = true;
    hidePointer();

    layout_ = LayOutLongPopList(r.title, r.pageSize, r.itemCount, r.items, r.placement);
    open();

    for (;;) {
        DropPresses(m_);
        const std::string key =
            WaitForKey(m_, mousePresent_, [&](std::string& click) { return readClick(click); });
        // End keys are looked up before the list's own keys, so one of them may take over Enter,
        // Esc, the space or a letter.
        const auto endKey = std::find(r.endKeys.begin(), r.endKeys.end(), key);
        if (endKey != r.endKeys.end()) {
            result = {Ended::EndKey, selection_, static_cast<int>(endKey - r.endKeys.begin())};
            break;
        }
        // Without `mark` a space goes on to letterSearch, which skips blanks and so finds nothing,
        // and the reject sound follows.
        if (r.mark && key == " ") {
            markSelection();
        } else if (keys::IsExtended(key)) {
            handleExtended(keys::ScanCode(key));
        } else if (key == keys::kEnter) {
            result = {Ended::Chosen, selection_};
            break;
        } else if (key == keys::kEsc) {
            result = {Ended::Cancelled, 0};
            break;
        } else {
            // An unchanged selection means either no match or that the current item is the only
            // one, and both sound.
            const int before = selection_;
            letterSearch(key[0]);
            if (selection_ == before) RejectSound(m_);
        }
    }
    // Each way out of the loop passes here, so the pointer is hidden on return. The window itself
    // stays on the screen.
    hidePointer();
    return result;
}

}  // namespace portalix
