// LineInput: a framed one-line field with its caption in the top frame
// line, in which the user types and edits a text with the keyboard (Left,
// Right, Home, End, Backspace, Del, Ctrl+U, Insert, Up and Down through
// earlier entries, Enter, Esc) or puts the insertion point with the mouse.
// The window stays on the screen after return.
//
// The hardware cursor stays hidden, as everywhere in the program: the
// insertion point shows as its cell in the field's colours swapped (and
// blinking while typing overwrites), which looks the same on every machine
// and needs no cursor shown and hidden around each key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace portalix {

// The entries accepted before, oldest first.  The caller keeps it from one
// call to the next; LineInput adds each accepted text.
class InputHistory {
  public:
    explicit InputHistory(size_t capacity = 100) : capacity_(capacity) {}
    // An empty entry or a repeat of the newest one is not kept; beyond the
    // capacity the oldest entry goes.
    void add(const std::string& entry);
    size_t size() const { return entries_.size(); }
    const std::string& at(size_t index) const { return entries_.at(index); }

  private:
    size_t capacity_;
    std::vector<std::string> entries_;
};

// How a text shows in the field: the cell code for each of its characters,
// one for one (for example counts as subscript codes).  A result of
// another length is cut or padded with blanks; positions do not change.
using InputDisplay = std::function<std::string(const std::string& text)>;

// The arguments of LineInput; `placement`, `cursor` and `overwrite` are
// written back.
struct LineInputRequest {
    std::string caption;  // set into the top frame line; widens the field to fit
    // A quadrant for SETQUAD, or ROW:COLUMN of the top frame line and the
    // field's first column (rewritten as "0" row ":0" column).
    std::string placement = "0";
    int16_t width = 20;       // columns of the field; the text scrolls when longer
    int16_t maxLength = 60;   // longest text; a key beyond it sounds RejectSound
    int16_t style = 1;        // MAKEWIND frame style
    int16_t foreground = 15;  // field and frame colours
    int16_t background = 1;
    int16_t shadow = 0;  // handed to MAKEWIND, which may clear it
    // In: the insertion point's first position (0 before the first
    // character); outside the text it starts at the end.  Out: where it was.
    int16_t cursor = -1;
    int16_t overwrite = 0;            // nonzero: typing replaces; Insert toggles it
    InputHistory* history = nullptr;  // none: Up and Down have no effect
    InputDisplay display;             // none: the text shows as it is
    // Keys that end the input without accepting it, such as F1 for a help
    // window: the result is then 1, the key goes to `endedBy`, and the text
    // and insertion point come back as they stand, to go on from there.
    std::vector<std::string> endKeys;
    std::string endedBy;
};

// Where the field goes, as LineInput works it out.
struct LineInputLayout {
    int16_t width = 0;  // field columns, the window's interior
    int16_t row = 0, left = 0, right = 0;
};

// Rewrites `request.placement` when it has the row and column form.
LineInputLayout LayOutLineInput(LineInputRequest& request);

// `text` comes in as the text to edit (cut to `maxLength`) and goes out as
// the accepted text; after a cancel it is as it came in.  `result` is 0 for
// Enter, -1 for Esc or a click outside the window, 1 for one of `endKeys`.
void LineInput(Machine& m, LineInputRequest& request, std::string& text, int16_t& result);

}  // namespace portalix
