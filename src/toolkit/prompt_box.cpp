/*
 * Runs a modal box with two buttons and turns keys and mouse clicks into one result. `run` first
 * has the layout step measure the box and rewrite the title and captions in the request, since the
 * drawing uses the padded texts. The frame and message are then painted once, while the buttons
 * are repainted whenever the choice changes; that painting also sets the zones in which clicks are
 * looked up. A click becomes the key text that would have the same effect, so a single loop
 * decides for both devices.
 */
#include "toolkit/prompt_box.h"

#include <algorithm>
#include <cstdlib>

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

// Centres `text` in `width`: half the surplus in front, the rest behind.
std::string CentreIn(const std::string& text, long width) {
    // "Yes" in 8 columns has a surplus of 5: 2 blanks go in front and 3 behind. A text as wide as
    // `width` or wider comes back whole, never cut.
    const long length = static_cast<long>(text.size());
    if (length >= width) return text;
    std::string padded = Blanks((width - length) / 2) + text;
    return padded + Blanks(width - static_cast<long>(padded.size()));
}

std::string FirstOf(const std::string& keys) {
    return keys.substr(0, 1);
}

// Only a key text of exactly one character can match, and case counts.
bool Contains(const std::string& keys, const std::string& key) {
    return key.size() == 1 && keys.find(key[0]) != std::string::npos;
}

}  // namespace

Palette SchemePalette(int16_t scheme, const std::array<int16_t, 16>& c) {
    const ColourPair highlight{c[0], c[7]};
    if (scheme == 0) return {{c[0], c[4]}, {c[0], c[4]}, {c[0], c[4]}, highlight};
    if (scheme == 1) return {{c[15], c[4]}, {c[15], c[12]}, {c[7], c[4]}, highlight};
    return {{c[0], c[6]}, {c[0], c[6]}, {c[0], c[6]}, highlight};
}

ChoiceBoxLayout LayOutChoiceBox(int16_t lastLine, const TextArray& lines,
                                const Placement& placement, std::string& title,
                                std::string& caption1, std::string& caption2) {
    ChoiceBoxLayout b;
    long width = 0;
    // With no lines `lastLine` is -1: the loop is skipped and the title and captions alone set the
    // width.
    for (int i = 0; i <= lastLine; ++i)
        width = std::max(width, static_cast<long>(lines.at(lines.lowerBound + i).size()));
    std::string t = TrimBlanks(title);
    width = std::max(width, static_cast<long>(t.size()));

    caption1 = CentreIn(TrimBlanks(caption1), 8);
    caption2 = CentreIn(TrimBlanks(caption2), 8);
    const long captionLength = static_cast<long>(std::max(caption1.size(), caption2.size()));
    // The second pass matters when a caption is longer than 8: with lengths 8 and 12 the shorter
    // is centred again in 12, so both buttons come out equally wide.
    caption1 = CentreIn(caption1, captionLength);
    caption2 = CentreIn(caption2, captionLength);
    // Room for both captions, their frames and the gap between them: captions of 8 need 24, which
    // the 2 added below make 26.
    width = std::max(width, 2 * captionLength + 8);

    // Taken before `width` grows by 2. Half an odd surplus is cut down, so a title of 5 in 24 gets
    // 9 blanks on each side and ends up 23 long.
    const std::string side = Blanks(std::labs(static_cast<long>(t.size()) - width) / 2);
    title = side + t + side;
    width += 2;
    b.width = static_cast<int16_t>(width);
    b.captionLength = static_cast<int16_t>(captionLength);

    if (placement.form() != Placement::Form::Quadrant) {
        b.top = static_cast<int16_t>(placement.row() + 1);
        b.left = placement.columnFor(static_cast<double>(width));
        b.right = static_cast<int16_t>(b.left + width - 1);
        b.centreColumn = RoundHalfEven(b.left + (b.right - b.left) / 2.0 + 0.5);
    } else {
        // SETQUAD may overwrite the code it is given, so it gets a local copy. The box is
        // announced 8 columns wider than its interior, which makes the pull away from the screen
        // edge start earlier.
        int16_t quadrant = placement.quadrant(), row = 0, column = 0, status = 0;
        SETQUAD(quadrant, row, column, static_cast<int16_t>(width + 8),
                static_cast<int16_t>(lastLine + 8), status, placement.page());
        // One message line centred on row 12 gives 12 - 3.5 = 8.5, rounded to the even 8; the
        // bottom is then row 15.
        b.top = RoundHalfEven(row - (lastLine + 7) / 2.0);
        b.left = RoundHalfEven(column - width / 2.0);
        b.right = static_cast<int16_t>(b.left + width - 1);
        b.centreColumn = column;
    }
    // Counted from `top`: rule, title, rule, a blank row, the lines from `top` + 4, then three
    // rows for the framed buttons. One line thus fills rows `top` to `top` + 7.
    b.bottom = static_cast<int16_t>(b.top + lastLine + 7);
    return b;
}

PromptBox::PromptBox(Machine& m, PromptBoxRequest request) : m_(m), request_(std::move(request)) {}

void PromptBox::drawBox() {
    const ChoiceBoxLayout& b = layout_;
    const Palette& c = request_.colours;
    // The pointer stays hidden while the cells beneath it change, and is shown again when the
    // drawing is done.
    MouseHide(m_);
    DrawWindow(m_, b.top, b.left, b.bottom, b.right, FrameStyle::Single, c.frame.foreground,
               c.frame.background, 1);
    const std::string rule(static_cast<size_t>(b.width), static_cast<char>(205));
    WriteAt(m_, rule, b.top, b.left, c.frame.attribute());
    WriteAt(m_, rule, b.top + 2, b.left, c.frame.attribute());
    // The attribute is worked out here without masking: background 12 with foreground 15 gives
    // 207, which has bit 7 (128) set.
    WriteAt(m_, request_.title, b.top + 1, b.left,
            static_cast<int16_t>(c.title.background * 16 + c.title.foreground));
    // With centre 23 and width 26 this is column 11, one to the right of the left edge at 10, so
    // the longest line keeps a blank on each side.
    const int column = RoundHalfEven(b.centreColumn - b.width / 2.0 + 1);
    for (size_t i = 0; i < request_.lines.size(); ++i)
        WriteAt(m_, request_.lines[i], b.top + 4 + static_cast<int>(i), column, c.text.attribute());
    MouseShow(m_);
}

void PromptBox::drawButton(int first, int last, const std::string& caption, bool highlighted) {
    const ColourPair& c = highlighted ? request_.colours.highlight : request_.colours.text;
    DrawWindow(m_, buttonRow_, first, buttonRow_, last, FrameStyle::Single, c.foreground,
               c.background, 0);
    WriteAt(m_, caption, buttonRow_, first, c.attribute());
}

void PromptBox::drawButtons() {
    const ChoiceBoxLayout& b = layout_;
    MouseHide(m_);
    if (firstDrawing_) MouseSetPosition(m_, 0, 0);
    buttonRow_ = static_cast<int16_t>(b.top + lastLine() + 6);
    const int c = b.centreColumn, l = b.captionLength, row = buttonRow_;
    // With centre 23 and captions of 8 the buttons fill columns 11-18 and 27-34. The zones reach
    // one cell further each way, to take in the frames: 10-19 and 26-35.
    drawButton(c - l - 4, c - 5, request_.buttons[0].caption, choice_ == 0);
    drawButton(c + 4, c + l + 3, request_.buttons[1].caption, choice_ != 0);
    leftZone_ = {row - 1, c - l - 5, row + 1, c - 4};
    rightZone_ = {row - 1, c + 3, row + 1, c + l + 4};
    if (firstDrawing_) {
        const Zone& z = choice_ == 0 ? leftZone_ : rightZone_;
        // Cells count from 1 and driver units from 0, 8 to a cell, hence the -1: a zone over
        // columns 10-19 gives cell 14, position 104. Only the first drawing moves the pointer, so
        // a later repaint does not pull it away from the user.
        MouseSetPosition(m_, static_cast<int16_t>((z.left + (z.right - z.left) / 2 - 1) * 8),
                         static_cast<int16_t>((row - 1) * 8));
        firstDrawing_ = false;
    }
    MouseShow(m_);
}

// A key text from a click, or nothing when the mouse gave none.
bool PromptBox::readClick(std::string& key) {
    const auto [row, column] = PointerCell(m_);
    if (!box_.contains(row, column)) {
        if (!PressesPending(m_)) return false;
        key = keys::kEsc;
    } else if (leftZone_.contains(row, column)) {
        if (!PressesPending(m_)) return false;
        // A click on the button without the highlight sends its first hot key, which moves the
        // highlight; a click on the highlighted one sends Enter and accepts it.
        key = choice_ == 1 ? FirstOf(request_.buttons[0].hotKeys) : keys::kEnter;
    } else if (rightZone_.contains(row, column)) {
        if (!PressesPending(m_)) return false;
        key = choice_ == 1 ? keys::kEnter : FirstOf(request_.buttons[1].hotKeys);
    } else {
        // Presses wait until they are queried, so one left here would count as a click on a button
        // once the pointer reached it.
        DropPresses(m_);  // a click on the box away from the buttons does nothing
        return false;
    }
    return true;
}

PromptBoxResult PromptBox::run() {
    PromptBoxRequest& r = request_;
    choice_ = r.highlighted;
    MouseReset(m_, mousePresent_);
    MouseSetPosition(m_, 0, 0);
    MouseShow(m_);
    PointerCell(m_);  // read once at the start, as the box always has; not used

    layout_ = LayOutChoiceBox(lastLine(), TextArray(0, r.lines), r.placement, r.title,
                              r.buttons[0].caption, r.buttons[1].caption);
    box_ = {layout_.top, layout_.left, layout_.bottom, layout_.right};

    drawBox();
    drawButtons();
    PromptBoxResult result;
    for (;;) {
        const std::string key =
            WaitForKey(m_, mousePresent_, [&](std::string& click) { return readClick(click); });
        // A click on a button without hot keys yields an empty key text; it is passed over in
        // silence.
        if (key.empty()) continue;
        // End keys are looked up before all others, so one that is also an arrow, Enter or a hot
        // key ends the box. If a key is listed twice, the first index is reported.
        const auto endKey = std::find(r.endKeys.begin(), r.endKeys.end(), key);
        if (endKey != r.endKeys.end()) {
            result = {Ended::EndKey, choice_, static_cast<int>(endKey - r.endKeys.begin())};
            break;
        }
        if (keys::IsExtended(key)) {
            const int code = keys::ScanCode(key);
            if ((code == scan::kRight || code == scan::kLeft) && (choice_ == 0 || choice_ == 1)) {
                // Either arrow switches to the other button, so Right on the right button goes
                // back to the left.
                choice_ = 1 - choice_;
                drawButtons();
            } else {
                RejectSound(m_);
            }
        } else if (key == keys::kEsc) {
            result = {Ended::Cancelled, -1};
            break;
        } else if (key == keys::kEnter) {
            result = {Ended::Chosen, choice_};
            // A hot key only moves the highlight and Enter must still accept it; the hot key of
            // the button already highlighted gets the reject sound.
            break;
        } else if (choice_ == 1 && Contains(r.buttons[0].hotKeys, key)) {
            choice_ = 0;
            drawButtons();
        } else if (choice_ == 0 && Contains(r.buttons[1].hotKeys, key)) {
            choice_ = 1;
            drawButtons();
        } else {
            RejectSound(m_);
        }
    }
    MouseHide(m_);
    return result;
}

}  // namespace portalix
