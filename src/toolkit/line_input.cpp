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
constexpr char kRubout = 127;                    // DEL, a control character here

}  // namespace

// The cells of the whole text as the caller wants it shown.
std::string LineInput::displayedText() const {
    if (!request_.display) return text_;
    std::string cells = request_.display(text_);
    cells.resize(text_.size(), ' ');
    return cells;
}

void LineInput::keepCursorInView() {
    const int width = layout_.width;
    if (cursor_ < offset_) offset_ = cursor_;
    if (cursor_ > offset_ + width - 1) offset_ = cursor_ - width + 1;
    // No blank tail beyond what is needed to show the cursor.
    offset_ = std::max(0, std::min(offset_, length() + 1 - width));
}

void LineInput::drawField() {
    const LineInputLayout& f = layout_;
    keepCursorInView();
    std::string cells = displayedText();
    cells.resize(static_cast<size_t>(offset_ + f.width), ' ');
    cells.erase(0, static_cast<size_t>(offset_));

    MouseHide(m_);
    const int column = f.left + (cursor_ - offset_);
    WriteAt(m_, cells, f.row, f.left, fieldAttribute_);
    const bool cell = !request_.hardwareCursor || overwrite_;
    if (cell)
        WriteAt(m_, cells.substr(static_cast<size_t>(cursor_ - offset_), 1), f.row, column,
                overwrite_ ? static_cast<int16_t>(cursorAttribute_ | 0x80) : cursorAttribute_);
    if (request_.hardwareCursor) m_.setCursor({f.row, column, !cell});
    const bool moreLeft = offset_ > 0, moreRight = length() > offset_ + f.width;
    WriteAt(m_, std::string(1, moreLeft ? kMoreLeft : leftFrame_), f.row, f.left - 1,
            fieldAttribute_);
    WriteAt(m_, std::string(1, moreRight ? kMoreRight : rightFrame_), f.row, f.right + 1,
            fieldAttribute_);
    MouseShow(m_);
}

// A key or click that changes nothing.
bool LineInput::refuse() {
    RejectSound(m_);
    return false;
}

bool LineInput::insert(char c) {
    const auto at = static_cast<size_t>(cursor_);
    if (overwrite_ && cursor_ < length()) {
        text_[at] = c;
    } else {
        if (text_.size() >= maxLength_) {
            overflowed_ = true;
            return request_.refuseOverflow ? false : refuse();
        }
        text_.insert(at, 1, c);
    }
    ++cursor_;
    return true;
}

bool LineInput::moveTo(int position) {
    if (position == cursor_ || position < 0 || position > length()) return refuse();
    cursor_ = position;
    return true;
}

bool LineInput::eraseBefore(int count) {
    if (count <= 0 || cursor_ == 0) return refuse();
    cursor_ -= count;
    text_.erase(static_cast<size_t>(cursor_), static_cast<size_t>(count));
    return true;
}

bool LineInput::eraseAtCursor() {
    if (cursor_ >= length()) return refuse();
    text_.erase(static_cast<size_t>(cursor_), 1);
    return true;
}

bool LineInput::eraseToEnd() {
    if (cursor_ >= length()) return refuse();
    text_.erase(static_cast<size_t>(cursor_));
    return true;
}

// Where the word before the insertion point begins, the blanks after it
// counted with it.
int LineInput::wordStartBefore() const {
    int at = cursor_;
    while (at > 0 && text_[static_cast<size_t>(at - 1)] == ' ') --at;
    while (at > 0 && text_[static_cast<size_t>(at - 1)] != ' ') --at;
    return at;
}

void LineInput::showEntry(const std::string& entry) {
    text_ = entry.substr(0, maxLength_);
    cursor_ = length();
}

// Up: one entry older; Down: one newer, and past the newest back to the
// text that was being typed.
bool LineInput::recall(int step) {
    const InputHistory* history = request_.history;
    const size_t newest = history ? history->size() : 0;
    if (step < 0 ? recalled_ == 0 : recalled_ >= newest) return refuse();
    if (recalled_ == newest) draft_ = text_;
    recalled_ = step < 0 ? recalled_ - 1 : recalled_ + 1;
    showEntry(recalled_ == newest ? draft_ : history->at(recalled_));
    return true;
}

// Carries out an extended key; true when the field needs drawing.
bool LineInput::extended(int code) {
    switch (code) {
        case scan::kLeft:
            return moveTo(cursor_ - 1);
        case scan::kRight:
            return moveTo(cursor_ + 1);
        case scan::kHome:
            return moveTo(0);
        case scan::kEnd:
            return moveTo(length());
        case scan::kDelete:
            return eraseAtCursor();
        case scan::kInsert:
            overwrite_ = !overwrite_;
            return true;
        case scan::kUp:
            return recall(-1);
        case scan::kDown:
            return recall(+1);
        default:
            return refuse();
    }
}

// Carries out an ordinary key other than Enter and Esc.
bool LineInput::ordinary(char c) {
    if (std::string(1, c) == keys::kBackspace) return eraseBefore(1);
    const std::string key(1, c);
    if (key == keys::kCtrlU) return eraseBefore(cursor_);
    if (key == keys::kCtrlA) return moveTo(0);
    if (key == keys::kCtrlE) return moveTo(length());
    if (key == keys::kCtrlK) return eraseToEnd();
    if (key == keys::kCtrlW) return eraseBefore(cursor_ - wordStartBefore());
    if (static_cast<unsigned char>(c) < 32 || c == kRubout) return refuse();
    if (replaceOnType_) {
        // A new entry in place of the answered one, which the history keeps.
        text_.clear();
        cursor_ = offset_ = 0;
    }
    return insert(c);
}

// A click in the field puts the insertion point under it (the end at the
// most); on the frame it does nothing; outside the window it cancels.
bool LineInput::readClick(std::string& key) {
    const LineInputLayout& f = layout_;
    const auto [row, column] = PointerCell(m_);
    if (!PressesPending(m_)) return false;
    if (Zone{f.row, f.left, f.row, f.right}.contains(row, column)) {
        replaceOnType_ = false;  // put there to edit
        cursor_ = std::min(offset_ + column - f.left, length());
        drawField();
        return false;
    }
    if (Zone{f.row - 1, f.left - 1, f.row + 1, f.right + 1}.contains(row, column)) return false;
    clickRow_ = row;
    clickColumn_ = column;
    key = keys::kEsc;
    return true;
}

void LineInput::open() {
    const LineInputRequest& r = request_;
    const LineInputLayout& f = layout_;
    MouseHide(m_);
    DrawWindow(m_, f.row, f.left, f.row, f.right, r.style, r.colours.frame.foreground,
               r.colours.frame.background, r.shadow, r.caption);
    MouseShow(m_);
    leftFrame_ = static_cast<char>(ScreenCharacter(m_, f.row, f.left - 1));
    rightFrame_ = static_cast<char>(ScreenCharacter(m_, f.row, f.right + 1));
    drawField();
}

double LineInput::now() {
    const TimeOfDay t = m_.timeOfDay();
    return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.hundredths / 100.0;
}

// A key after a pause starts a new burst (so does one past midnight).
void LineInput::noteKeyTime() {
    const double at = now(), gap = at - lastKeyAt_;
    if (lastKeyAt_ < 0 || gap < 0 || gap >= kBurstGapSeconds) {
        burstText_ = text_;
        burstCursor_ = cursor_;
    }
    lastKeyAt_ = at;
}

// Reads and drops keys until none has come for the burst gap.
void LineInput::dropRestOfBurst() {
    double quietSince = now();
    for (;;) {
        if (!m_.readKey().empty()) {
            quietSince = now();
            continue;
        }
        const double quiet = now() - quietSince;
        if (quiet < 0 || quiet >= kBurstGapSeconds) return;
        m_.idle(kBurstGapSeconds - quiet);
    }
}

void InputHistory::add(const std::string& entry) {
    if (entry.empty() || (!entries_.empty() && entries_.back() == entry)) return;
    entries_.push_back(entry);
    if (entries_.size() > capacity_) entries_.erase(entries_.begin());
}

LineInputLayout LayOutLineInput(const LineInputRequest& request) {
    if (request.layout) return *request.layout;
    LineInputLayout f;
    // The caption goes into the frame line with room for a border either
    // side of its brackets.
    const Placement& placement = request.placement;
    const long widest = placement.page().columns - 2;  // the widest field a frame holds
    const long captionFits =
        request.caption.empty() ? 1 : static_cast<long>(request.caption.size()) + 5;
    f.width = static_cast<int16_t>(
        std::clamp<long>(std::max<long>(request.width, captionFits), 1, widest));

    if (placement.form() != Placement::Form::Quadrant) {
        f.row = static_cast<int16_t>(placement.row() + 1);
        f.left = placement.columnFor(f.width);
    } else {
        int16_t quadrant = placement.quadrant(), row = 0, column = 0, status = 0;
        SETQUAD(quadrant, row, column, static_cast<int16_t>(f.width + 2), 3, status,
                placement.page());
        f.row = row;
        f.left = RoundHalfEven(column - f.width / 2.0 + 0.5);
    }
    f.right = static_cast<int16_t>(f.left + f.width - 1);
    return f;
}

LineInput::LineInput(Machine& m, LineInputRequest request) : m_(m), request_(std::move(request)) {}

LineInputResult LineInput::run() {
    const LineInputRequest& r = request_;
    maxLength_ = static_cast<size_t>(std::max(r.maxLength, 0));
    text_ = r.text.substr(0, maxLength_);
    cursor_ = r.cursor >= 0 && r.cursor <= length() ? r.cursor : length();
    overwrite_ = r.overwrite;
    replaceOnType_ = r.replaceOnType;
    recalled_ = r.history ? r.history->size() : 0;
    fieldAttribute_ = r.colours.text.attribute();
    cursorAttribute_ = r.colours.highlight.attribute();
    layout_ = LayOutLineInput(request_);

    MouseReset(m_, mousePresent_);
    MouseShow(m_);
    open();
    LineInputResult result;
    for (;;) {
        DropPresses(m_);
        // The field is drawn once the keys that came together are done, so
        // a long paste does not redraw it for every key.
        const std::string key = WaitForKey(
            m_, mousePresent_, [&](std::string& click) { return readClick(click); },
            [&] {
                if (dirty_) drawField();
                dirty_ = false;
            });
        noteKeyTime();
        if (key == keys::kEnter) {
            result.ended = Ended::Chosen;
            break;
        }
        if (key == keys::kEsc) {
            const bool clicked = clickRow_ > 0 && r.endOnOutsideClick;
            result.ended = clicked ? Ended::Clicked : Ended::Cancelled;
            result.clickRow = clickRow_;
            result.clickColumn = clickColumn_;
            break;
        }
        const auto endKey = std::find(r.endKeys.begin(), r.endKeys.end(), key);
        if (endKey != r.endKeys.end()) {
            result.ended = Ended::EndKey;
            result.endKey = static_cast<int>(endKey - r.endKeys.begin());
            break;
        }
        const bool changed =
            keys::IsExtended(key) ? extended(keys::ScanCode(key)) : ordinary(key[0]);
        replaceOnType_ = false;  // the entry was kept, or replaced already
        dirty_ = dirty_ || changed;
        if (overflowed_ && r.refuseOverflow) {
            dropRestOfBurst();
            text_ = burstText_;
            cursor_ = burstCursor_;
            overflowed_ = false;
            result.ended = Ended::Refused;
            break;
        }
        overflowed_ = false;
    }
    if (dirty_ || result.ended == Ended::Refused) drawField();
    if (r.hardwareCursor) {
        CursorState hidden = m_.cursor();
        hidden.visible = false;
        m_.setCursor(hidden);
    }
    MouseHide(m_);
    result.text = text_;
    result.cursor = cursor_;
    result.overwrite = overwrite_;
    result.replaceOnType = replaceOnType_;
    if (result.ended == Ended::Chosen && r.history) r.history->add(text_);
    return result;
}

}  // namespace portalix
