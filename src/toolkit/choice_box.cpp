/*
 * Runs a modal two-button box by turning mouse clicks into the key texts the keyboard would give,
 * so that one loop decides everything. Each call rebuilds a single working state that the drawing
 * and click helpers read, so one box must finish before another starts. The layout pads the
 * caller's texts and fixes the edges before anything is drawn, and drawing the buttons also
 * records the zones that clicks are tested against. A change of highlight redraws just the
 * buttons.
 */
#include "toolkit/choice_box.h"

#include <algorithm>
#include <cstdlib>

#include "text/colours.h"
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

// Working state of the box, rebuilt by every call.
struct Work {
    int16_t boxForeground = 0, boxBackground = 0;
    int16_t highForeground = 0, highBackground = 0;
    int16_t otherForeground = 0, otherBackground = 0;
    int16_t titleAttribute = 0, lineAttribute = 0;
    ChoiceBoxLayout layout;
    int16_t buttonRow = 0;
    // Zones are in 1-based screen cells. `box` is the interior without the frame around it, while
    // the two button zones take in the buttons' frames.
    Zone box, leftZone, rightZone;
    int16_t mousePresent = 0;
    // Lets the pointer be placed on the preselected button once; later redraws leave it where the
    // user has it.
    bool firstDrawing = true;
};
Work work;

void CopySchemeColours(int16_t scheme) {
    const auto& c = ColourNumbers;
    work.highForeground = c[0], work.highBackground = c[7];
    if (scheme == 0) {
        work.boxForeground = c[0], work.boxBackground = c[4];
        work.otherForeground = c[0], work.otherBackground = c[4];
        work.titleAttribute = work.lineAttribute = WindowAttribute(c[0], c[4]);
    } else if (scheme == 1) {
        work.boxForeground = c[15], work.boxBackground = c[4];
        work.otherForeground = c[7], work.otherBackground = c[4];
        // Not masked: white on red with the blink bit.
        work.titleAttribute = static_cast<int16_t>(c[12] * 16 + c[15]);
        work.lineAttribute = WindowAttribute(c[7], c[4]);
    } else {
        work.boxForeground = c[0], work.boxBackground = c[6];
        work.otherForeground = c[0], work.otherBackground = c[6];
        work.titleAttribute = work.lineAttribute = WindowAttribute(c[0], c[6]);
    }
}

// Centres `text` in `width`: half the surplus in front, the rest behind.
std::string CentreIn(const std::string& text, long width) {
    const long length = static_cast<long>(text.size());
    if (length >= width) return text;
    // An odd surplus puts its extra blank behind: 3 characters in a width of 8 get 2 blanks in
    // front and 3 behind.
    std::string padded = Blanks((width - length) / 2) + text;
    return padded + Blanks(width - static_cast<long>(padded.size()));
}

void DrawBox(Machine& m, int16_t lastLine, const TextArray& lines, const std::string& title) {
    const ChoiceBoxLayout& b = work.layout;
    MouseHide(m);
    DrawWindow(m, b.top, b.left, b.bottom, b.right, FrameStyle::Single, work.boxForeground,
               work.boxBackground, 1);
    const std::string rule(static_cast<size_t>(b.width), static_cast<char>(205));
    const int16_t boxAttribute = WindowAttribute(work.boxForeground, work.boxBackground);
    WriteAt(m, rule, b.top, b.left, boxAttribute);
    WriteAt(m, rule, b.top + 2, b.left, boxAttribute);
    WriteAt(m, title, b.top + 1, b.left, work.titleAttribute);
    // All lines share one left edge, set by the widest text and not by each line's own length.
    // With centre 40 and width 30 it is column 26, one blank in from the left edge 25.
    const int column = RoundHalfEven(b.centreColumn - b.width / 2.0 + 1);
    for (int i = 0; i <= lastLine; ++i)
        WriteAt(m, lines.at(lines.lowerBound + i), b.top + 4 + i, column, work.lineAttribute);
    MouseShow(m);
}

void DrawButton(Machine& m, int first, int last, const std::string& caption, bool highlighted) {
    const int16_t foreground = highlighted ? work.highForeground : work.otherForeground;
    const int16_t background = highlighted ? work.highBackground : work.otherBackground;
    DrawWindow(m, work.buttonRow, first, work.buttonRow, last, FrameStyle::Single, foreground,
               background, 0);
    WriteAt(m, caption, work.buttonRow, first, WindowAttribute(foreground, background));
}

void DrawButtons(Machine& m, int16_t lastLine, const std::string& caption1,
                 const std::string& caption2, int16_t choice) {
    const ChoiceBoxLayout& b = work.layout;
    MouseHide(m);
    if (work.firstDrawing) MouseSetPosition(m, 0, 0);
    // The last line is at top + 4 + lastLine, so the button's frame starts right below it and ends
    // on the box's bottom row.
    work.buttonRow = static_cast<int16_t>(b.top + lastLine + 6);
    // Both captions have length l, and the buttons stand clear of each other around c. With c = 40
    // and l = 8 the captions fill columns 28-35 and 44-51, and the zones with their frames are
    // 27-36 and 43-52.
    const int c = b.centreColumn, l = b.captionLength, row = work.buttonRow;
    DrawButton(m, c - l - 4, c - 5, caption1, choice == 0);
    DrawButton(m, c + 4, c + l + 3, caption2, choice != 0);
    work.leftZone = {row - 1, c - l - 5, row + 1, c - 4};
    work.rightZone = {row - 1, c + 3, row + 1, c + l + 4};
    if (work.firstDrawing) {
        const Zone& z = choice == 0 ? work.leftZone : work.rightZone;
        // Mouse positions count from 0 in steps of 8 per cell, hence the -1 and the * 8: a zone of
        // columns 27-36 gives column 31, so x = 240.
        MouseSetPosition(m, static_cast<int16_t>((z.left + (z.right - z.left) / 2 - 1) * 8),
                         static_cast<int16_t>((row - 1) * 8));
        work.firstDrawing = false;
    }
    MouseShow(m);
}

std::string FirstOf(const std::string& keys) {
    return keys.substr(0, 1);
}

// A key text from a click, or nothing when the mouse gave none.
bool ReadClick(Machine& m, const std::string& hotKeys1, const std::string& hotKeys2, int16_t choice,
               std::string& key) {
    const auto [row, column] = PointerCell(m);
    // The frame is not part of this zone, so a click on it cancels just like one farther out.
    if (!work.box.contains(row, column)) {
        if (!PressesPending(m)) return false;
        key = keys::kEsc;
    } else if (work.leftZone.contains(row, column)) {
        if (!PressesPending(m)) return false;
        // A click on the highlighted button accepts it; on the other it stands for that button's
        // first hot key, which just moves the highlight. With no hot keys the text is empty, and
        // the main loop skips it.
        key = choice == 1 ? FirstOf(hotKeys1) : keys::kEnter;
    } else if (work.rightZone.contains(row, column)) {
        if (!PressesPending(m)) return false;
        key = choice == 1 ? keys::kEnter : FirstOf(hotKeys2);
    } else {
        DropPresses(m);  // a click on the box away from the buttons does nothing
        return false;
    }
    return true;
}

// The match is exact, so upper and lower case must both be listed. The length test keeps out
// extended keys, whose texts have two characters.
bool Contains(const std::string& keys, const std::string& key) {
    return key.size() == 1 && keys.find(key[0]) != std::string::npos;
}

}  // namespace

ChoiceBoxLayout LayOutChoiceBox(int16_t lastLine, const TextArray& lines, std::string& placement,
                                std::string& title, std::string& caption1, std::string& caption2) {
    ChoiceBoxLayout b;
    long width = 0;
    for (int i = 0; i <= lastLine; ++i)
        width = std::max(width, static_cast<long>(lines.at(lines.lowerBound + i).size()));
    std::string t = TrimBlanks(title);
    width = std::max(width, static_cast<long>(t.size()));

    // Captions are at least 8 wide, then both grow to the longer one: "OK" beside a caption of 10
    // is padded to 8 and then to 10.
    caption1 = CentreIn(TrimBlanks(caption1), 8);
    caption2 = CentreIn(TrimBlanks(caption2), 8);
    const long captionLength = static_cast<long>(std::max(caption1.size(), caption2.size()));
    caption1 = CentreIn(caption1, captionLength);
    caption2 = CentreIn(caption2, captionLength);
    // Room for both captions, their frames and the gap between them, together with the 2 columns
    // added below.
    width = std::max(width, 2 * captionLength + 8);

    const std::string side = Blanks(std::labs(static_cast<long>(t.size()) - width) / 2);
    title = side + t + side;
    width += 2;
    b.width = static_cast<int16_t>(width);
    b.captionLength = static_cast<int16_t>(captionLength);

    if (IsRowColumnPlacement(placement)) {
        const auto centred = RoundHalfEven(40 - width / 2.0);
        const PlacementCell cell = RowColumnPlacement(placement, "01", centred);
        b.top = static_cast<int16_t>(cell.row + 1);
        b.left = cell.column;
        b.right = static_cast<int16_t>(b.left + width - 1);
        // The extra half turns the middle of an even width into a whole column: left 25 and right
        // 54 give 40.
        b.centreColumn = RoundHalfEven(b.left + (b.right - b.left) / 2.0 + 0.5);
    } else {
        int16_t quadrant = QuadrantPlacement(placement), row = 0, column = 0, status = 0;
        SETQUAD(quadrant, row, column, static_cast<int16_t>(width + 8),
                static_cast<int16_t>(lastLine + 8), status);
        // `row` and `column` are the box's middle here, so half the height and half the width are
        // taken off. Row 13 with lastLine 2 gives 8.5, which rounds to the even 8.
        b.top = RoundHalfEven(row - (lastLine + 7) / 2.0);
        b.left = RoundHalfEven(column - width / 2.0);
        b.right = static_cast<int16_t>(b.left + width - 1);
        b.centreColumn = column;
    }
    b.bottom = static_cast<int16_t>(b.top + lastLine + 7);
    return b;
}

void ChoiceBox(Machine& m, int16_t lastLine, const TextArray& lines, std::string& placement,
               std::string& title, std::string& caption1, const std::string& hotKeys1,
               std::string& caption2, const std::string& hotKeys2, int16_t scheme,
               int16_t& choice) {
    // Must come first, since it clears the colours, the zones and the first-drawing flag left by
    // an earlier box.
    work = Work{};
    CopySchemeColours(scheme);
    MouseReset(m, work.mousePresent);
    MouseSetPosition(m, 0, 0);
    MouseShow(m);
    PointerCell(m);  // read once at the start, as the box always has; not used

    // Trimming comes before padding, so title and captions already padded by an earlier call can
    // be passed in again.
    work.layout = LayOutChoiceBox(lastLine, lines, placement, title, caption1, caption2);
    const ChoiceBoxLayout& b = work.layout;
    work.box = {b.top, b.left, b.bottom, b.right};

    DrawBox(m, lastLine, lines, title);
    DrawButtons(m, lastLine, caption1, caption2, choice);
    for (;;) {
        const std::string key = WaitForKey(m, work.mousePresent, [&](std::string& click) {
            return ReadClick(m, hotKeys1, hotKeys2, choice, click);
        });
        if (key.empty()) continue;
        if (keys::IsExtended(key)) {
            const int code = keys::ScanCode(key);
            // Either arrow swaps the two buttons, so there is no end to run into; a `choice` other
            // than 0 or 1 is refused.
            if ((code == scan::kRight || code == scan::kLeft) && (choice == 0 || choice == 1)) {
                choice = static_cast<int16_t>(1 - choice);
                DrawButtons(m, lastLine, caption1, caption2, choice);
            } else {
                RejectSound(m);
            }
        } else if (key == keys::kEsc) {
            choice = -1;
            break;
        } else if (key == keys::kEnter) {
            break;
        } else if (choice == 1 && Contains(hotKeys1, key)) {
            // A hot key counts just while the other button is highlighted; for the button already
            // highlighted it falls through to the reject sound. Accepting always takes Enter or a
            // click that stands for it.
            choice = 0;
            DrawButtons(m, lastLine, caption1, caption2, choice);
        } else if (choice == 0 && Contains(hotKeys2, key)) {
            choice = 1;
            DrawButtons(m, lastLine, caption1, caption2, choice);
        } else {
            RejectSound(m);
        }
    }
    MouseHide(m);
}

}  // namespace portalix
