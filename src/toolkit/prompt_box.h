// PromptBox: a modal framed box with a title, message lines and two
// buttons, worked with the keyboard (arrows, hot keys, Enter, Esc, the
// request's end keys) or the mouse.  The box stays on the screen after
// `run` returns.  Each box keeps its own working state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "toolkit/box_ending.h"
#include "toolkit/palette.h"
#include "toolkit/placement.h"
#include "toolkit/text_array.h"

namespace portalix {

// Where the box goes and how wide it is.
struct ChoiceBoxLayout {
    int16_t width = 0;          // interior columns
    int16_t captionLength = 0;  // both captions padded to it
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    int16_t centreColumn = 0;  // the buttons sit either side of it
};

// Trims and pads `title`, `caption1` and `caption2` for centring.
ChoiceBoxLayout LayOutChoiceBox(int16_t lastLine, const TextArray& lines,
                                const Placement& placement, std::string& title,
                                std::string& caption1, std::string& caption2);

// The prompt box's colour schemes 0 (black on red), 1 (white on red, the
// title blinking) and any other value (black on brown), drawn from the
// sixteen colour numbers `colours`.
Palette SchemePalette(int16_t scheme, const std::array<int16_t, 16>& colours);

struct PromptBoxButton {
    std::string caption;
    std::string hotKeys;  // each character moves the highlight to this button
};

struct PromptBoxRequest {
    std::vector<std::string> lines;
    std::string title;
    std::array<PromptBoxButton, 2> buttons;  // left, right
    // A cell places the top frame line and the first interior column.
    Placement placement;
    // The title row's background is not masked: one of 8-15 sets the blink
    // bit, as scheme 1's white on red does.
    Palette colours;
    int highlighted = 0;  // the button highlighted first: 0 left, 1 right (see choice_)
    // Keys (such as F1) that end the box with the highlighted button kept.
    std::vector<std::string> endKeys;
};

struct PromptBoxResult {
    Ended ended = Ended::Cancelled;
    int button = -1;  // Chosen: the accepted button; EndKey: the highlighted one; else -1
    int endKey = -1;  // EndKey: which of the request's end keys, 0 for the first
};

class PromptBox {
  public:
    PromptBox(Machine& m, PromptBoxRequest request);
    PromptBoxResult run();
    // The request as the box laid it out: the title and the captions
    // trimmed and padded for centring.
    const PromptBoxRequest& laidOut() const { return request_; }
    // Where `run` drew the box.
    const ChoiceBoxLayout& layout() const { return layout_; }

  private:
    int16_t lastLine() const { return static_cast<int16_t>(request_.lines.size() - 1); }
    void drawBox();
    void drawButton(int first, int last, const std::string& caption, bool highlighted);
    void drawButtons();
    bool readClick(std::string& key);

    Machine& m_;
    PromptBoxRequest request_;
    ChoiceBoxLayout layout_;
    // The highlighted button.  A value other than 0 and 1 highlights the
    // right one, refuses the arrows and is what Enter gives back.
    int choice_ = 0;
    int16_t buttonRow_ = 0;
    Zone box_, leftZone_, rightZone_;
    int16_t mousePresent_ = 0;
    bool firstDrawing_ = true;
};

}  // namespace portalix
