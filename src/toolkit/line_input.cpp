#include "toolkit/line_input.h"

#include <algorithm>

#include "text/video_write.h"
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

constexpr char kMoreLeft = 17, kMoreRight = 16;  // the triangles on the field's frame
constexpr int16_t kWidestField = pc::kColumns - 2;
constexpr char kRubout = 127;  // DEL, a control character here

// Working state of the field, rebuilt by every call.  Between two keys:
// 0 <= cursor <= text length <= maxLength, and the field shows the text
// from `offset` on with the cursor's cell inside it.
struct Work {
    LineInputLayout layout;
    const LineInputRequest* request = nullptr;
    std::string text;
    int cursor = 0, offset = 0;
    bool overwrite = false;
    size_t maxLength = 0;
    // Browsing the history: the entry shown, history size for the text
    // being typed, which is kept in `draft` meanwhile.
    size_t recalled = 0;
    std::string draft;
    int16_t fieldAttribute = 0, cursorAttribute = 0;
    char leftFrame = ' ', rightFrame = ' ';  // under the scroll triangles
    int16_t mousePresent = 0;
};
Work work;

int Length() {
    return static_cast<int>(work.text.size());
}

// The cells of the whole text as the caller wants it shown.
std::string DisplayedText() {
    if (!work.request->display) return work.text;
    std::string cells = work.request->display(work.text);
    cells.resize(work.text.size(), ' ');
    return cells;
}

void KeepCursorInView() {
    const int width = work.layout.width;
    if (work.cursor < work.offset) work.offset = work.cursor;
    if (work.cursor > work.offset + width - 1) work.offset = work.cursor - width + 1;
    // No blank tail beyond what is needed to show the cursor.
    work.offset = std::max(0, std::min(work.offset, Length() + 1 - width));
}

void DrawField(Machine& m) {
    const LineInputLayout& f = work.layout;
    KeepCursorInView();
    std::string cells = DisplayedText();
    cells.resize(static_cast<size_t>(work.offset + f.width), ' ');
    cells.erase(0, static_cast<size_t>(work.offset));

    MouseHide(m);
    const int column = f.left + (work.cursor - work.offset);
    WriteAt(m, cells, f.row, f.left, work.fieldAttribute);
    WriteAt(
        m, cells.substr(static_cast<size_t>(work.cursor - work.offset), 1), f.row, column,
        work.overwrite ? static_cast<int16_t>(work.cursorAttribute | 0x80) : work.cursorAttribute);
    const bool moreLeft = work.offset > 0, moreRight = Length() > work.offset + f.width;
    WriteAt(m, std::string(1, moreLeft ? kMoreLeft : work.leftFrame), f.row, f.left - 1,
            work.fieldAttribute);
    WriteAt(m, std::string(1, moreRight ? kMoreRight : work.rightFrame), f.row, f.right + 1,
            work.fieldAttribute);
    MouseShow(m);
}

// A key or click that changes nothing.
bool Refuse(Machine& m) {
    RejectSound(m);
    return false;
}

bool Insert(Machine& m, char c) {
    const auto at = static_cast<size_t>(work.cursor);
    if (work.overwrite && work.cursor < Length()) {
        work.text[at] = c;
    } else {
        if (work.text.size() >= work.maxLength) return Refuse(m);
        work.text.insert(at, 1, c);
    }
    ++work.cursor;
    return true;
}

bool MoveTo(Machine& m, int position) {
    if (position == work.cursor || position < 0 || position > Length()) return Refuse(m);
    work.cursor = position;
    return true;
}

bool EraseBefore(Machine& m, int count) {
    if (count <= 0 || work.cursor == 0) return Refuse(m);
    work.cursor -= count;
    work.text.erase(static_cast<size_t>(work.cursor), static_cast<size_t>(count));
    return true;
}

bool EraseAtCursor(Machine& m) {
    if (work.cursor >= Length()) return Refuse(m);
    work.text.erase(static_cast<size_t>(work.cursor), 1);
    return true;
}

void ShowEntry(const std::string& entry) {
    work.text = entry.substr(0, work.maxLength);
    work.cursor = Length();
}

// Up: one entry older; Down: one newer, and past the newest back to the
// text that was being typed.
bool Recall(Machine& m, int step) {
    const InputHistory* history = work.request->history;
    const size_t newest = history ? history->size() : 0;
    if (step < 0 ? work.recalled == 0 : work.recalled >= newest) return Refuse(m);
    if (work.recalled == newest) work.draft = work.text;
    work.recalled = step < 0 ? work.recalled - 1 : work.recalled + 1;
    ShowEntry(work.recalled == newest ? work.draft : history->at(work.recalled));
    return true;
}

// Carries out an extended key; true when the field needs drawing.
bool Extended(Machine& m, int code) {
    switch (code) {
        case scan::kLeft:
            return MoveTo(m, work.cursor - 1);
        case scan::kRight:
            return MoveTo(m, work.cursor + 1);
        case scan::kHome:
            return MoveTo(m, 0);
        case scan::kEnd:
            return MoveTo(m, Length());
        case scan::kDelete:
            return EraseAtCursor(m);
        case scan::kInsert:
            work.overwrite = !work.overwrite;
            return true;
        case scan::kUp:
            return Recall(m, -1);
        case scan::kDown:
            return Recall(m, +1);
        default:
            return Refuse(m);
    }
}

// Carries out an ordinary key other than Enter and Esc.
bool Ordinary(Machine& m, char c) {
    if (std::string(1, c) == keys::kBackspace) return EraseBefore(m, 1);
    if (std::string(1, c) == keys::kCtrlU) return EraseBefore(m, work.cursor);
    if (static_cast<unsigned char>(c) < 32 || c == kRubout) return Refuse(m);
    return Insert(m, c);
}

// A click in the field puts the insertion point under it (the end at the
// most); on the frame it does nothing; outside the window it cancels.
bool ReadClick(Machine& m, std::string& key) {
    const LineInputLayout& f = work.layout;
    const auto [row, column] = PointerCell(m);
    if (!PressesPending(m)) return false;
    if (Zone{f.row, f.left, f.row, f.right}.contains(row, column)) {
        work.cursor = std::min(work.offset + column - f.left, Length());
        DrawField(m);
        return false;
    }
    if (Zone{f.row - 1, f.left - 1, f.row + 1, f.right + 1}.contains(row, column)) return false;
    key = keys::kEsc;
    return true;
}

void Open(Machine& m, LineInputRequest& r) {
    const LineInputLayout& f = work.layout;
    MouseHide(m);
    const WindowRequest w = DrawWindow(m, f.row, f.left, f.row, f.right, r.style, r.foreground,
                                       r.background, r.shadow, r.caption);
    MouseShow(m);
    r.style = w.style, r.shadow = w.shadow;
    work.leftFrame = static_cast<char>(ScreenCharacter(m, f.row, f.left - 1));
    work.rightFrame = static_cast<char>(ScreenCharacter(m, f.row, f.right + 1));
    DrawField(m);
}

}  // namespace

void InputHistory::add(const std::string& entry) {
    if (entry.empty() || (!entries_.empty() && entries_.back() == entry)) return;
    entries_.push_back(entry);
    if (entries_.size() > capacity_) entries_.erase(entries_.begin());
}

LineInputLayout LayOutLineInput(LineInputRequest& request) {
    LineInputLayout f;
    // The caption goes into the frame line with room for a border either
    // side of its brackets.
    const long captionFits =
        request.caption.empty() ? 1 : static_cast<long>(request.caption.size()) + 5;
    f.width = static_cast<int16_t>(
        std::clamp<long>(std::max<long>(request.width, captionFits), 1, kWidestField));

    if (IsRowColumnPlacement(request.placement)) {
        const PlacementCell cell =
            RowColumnPlacement(request.placement, "02", RoundHalfEven(40 - f.width / 2.0));
        f.row = static_cast<int16_t>(cell.row + 1);
        f.left = cell.column;
    } else {
        int16_t quadrant = QuadrantPlacement(request.placement), row = 0, column = 0, status = 0;
        SETQUAD(quadrant, row, column, static_cast<int16_t>(f.width + 2), 3, status);
        f.row = row;
        f.left = RoundHalfEven(column - f.width / 2.0 + 0.5);
    }
    f.right = static_cast<int16_t>(f.left + f.width - 1);
    return f;
}

void LineInput(Machine& m, LineInputRequest& request, std::string& text, int16_t& result) {
    result = 0;
    work = Work{};
    work.request = &request;
    work.maxLength = static_cast<size_t>(std::max<int16_t>(request.maxLength, 0));
    work.text = text.substr(0, work.maxLength);
    work.cursor = request.cursor >= 0 && request.cursor <= Length() ? request.cursor : Length();
    work.overwrite = request.overwrite != 0;
    work.recalled = request.history ? request.history->size() : 0;
    work.fieldAttribute = WindowAttribute(request.foreground, request.background);
    work.cursorAttribute = WindowAttribute(request.background, request.foreground);
    work.layout = LayOutLineInput(request);

    MouseReset(m, work.mousePresent);
    MouseShow(m);
    Open(m, request);
    for (;;) {
        DropPresses(m);
        const std::string key = WaitForKey(m, work.mousePresent,
                                           [&](std::string& click) { return ReadClick(m, click); });
        if (key == keys::kEnter) break;
        if (key == keys::kEsc) {
            result = -1;
            break;
        }
        if (std::find(request.endKeys.begin(), request.endKeys.end(), key) !=
            request.endKeys.end()) {
            result = 1;
            request.endedBy = key;
            break;
        }
        const bool changed =
            keys::IsExtended(key) ? Extended(m, keys::ScanCode(key)) : Ordinary(m, key[0]);
        if (changed) DrawField(m);
    }
    MouseHide(m);
    request.cursor = static_cast<int16_t>(work.cursor);
    request.overwrite = work.overwrite ? -1 : 0;
    if (result >= 0) text = work.text;
    if (result == 0 && request.history) request.history->add(text);
}

}  // namespace portalix
