// LineInput: a framed one-line field with its caption in the top frame
// line, in which the user types and edits a text with the keyboard (Left,
// Right, Home or Ctrl+A, End or Ctrl+E, Backspace, Del, Ctrl+U to the start,
// Ctrl+K to the end, Ctrl+W a word back, Insert, Up and Down through
// earlier entries, Enter, Esc) or puts the insertion point with the mouse.
// The window stays on the screen after return.
//
// By default the hardware cursor stays hidden, as everywhere in the
// program: the insertion point shows as its cell in the field's colours
// swapped (and blinking while typing overwrites), which looks the same on
// every machine.  A request may have the hardware cursor shown there
// instead, which costs a terminal far fewer bytes a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "toolkit/box_ending.h"
#include "toolkit/palette.h"
#include "toolkit/placement.h"

namespace portalix {

// The entries accepted before, oldest first.  The caller keeps it from one
// input to the next; LineInput adds each accepted text.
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

// Where the field goes, as LineInput works it out.
struct LineInputLayout {
    int16_t width = 0;  // field columns, the window's interior
    int16_t row = 0, left = 0, right = 0;
};

struct LineInputRequest {
    std::string text;     // the text to edit, cut to `maxLength`
    std::string caption;  // set into the top frame line; widens the field to fit
    // A cell places the top frame line and the field's first column.
    Placement placement;
    int16_t width = 20;  // columns of the field; the text scrolls when longer
    // The field's place exactly, for a caller that lays its fields out
    // itself: placement and width are not read and the caption does not
    // widen it (a caption that does not fit the frame line is left out).
    std::optional<LineInputLayout> layout;
    int maxLength = 60;  // longest text; a key beyond it sounds RejectSound
    // Instead of that sound: a burst of keys (a paste, keys coming less than
    // kBurstGapSeconds apart) that would go past `maxLength` is refused
    // whole.  The field goes back to the text before the burst, the rest of
    // it (its Enter too) is dropped, and the input ends Refused, for the
    // caller to say why.
    bool refuseOverflow = false;
    // The text is an answered entry: the first character typed starts a new
    // one in its place; any other key first (Left, Right, Home, End, ...)
    // keeps it for editing.
    bool replaceOnType = false;
    // A click outside the window ends the input as Clicked, with the cell,
    // instead of cancelling it.
    bool endOnOutsideClick = false;
    // The insertion point as the hardware cursor, shown there while the
    // input runs (hidden again after), instead of a cell in `highlight`:
    // a typed key then changes one cell, and the terminal's cursor is
    // already where the next one goes.  Typing over still shows its
    // blinking cell.
    bool hardwareCursor = false;
    int16_t style = 1;  // MAKEWIND frame style
    // The frame and the field in `text`, the insertion point in `highlight`.
    Palette colours = PlainPalette({15, 1}, {15, 1});
    int16_t shadow = 0;  // handed to MAKEWIND, which may clear it
    // The insertion point's first position (0 before the first character);
    // outside the text it starts at the end.
    int cursor = -1;
    bool overwrite = false;           // typing replaces; Insert toggles it
    InputHistory* history = nullptr;  // none: Up and Down have no effect
    InputDisplay display;             // none: the text shows as it is
    // Keys that end the input without accepting it, such as F1 for a help
    // window: the text and insertion point come back as they stand, to go
    // on from there.
    std::vector<std::string> endKeys;
};

// Keys closer than this belong to one burst.
inline constexpr double kBurstGapSeconds = 0.25;

struct LineInputResult {
    Ended ended = Ended::Cancelled;
    int endKey = -1;   // EndKey: which of the request's end keys, 0 for the first
    std::string text;  // Chosen: the accepted text; else the text as it stood
                       // (Refused: as it was before the burst)
    int cursor = 0;    // where the insertion point was
    bool overwrite = false;
    bool replaceOnType = false;         // no key has yet kept the answered entry
    int clickRow = 0, clickColumn = 0;  // Clicked: the cell
};

// An exact `layout` comes back as it is.
LineInputLayout LayOutLineInput(const LineInputRequest& request);

class LineInput {
  public:
    LineInput(Machine& m, LineInputRequest request);
    // Shows the field and works it until Enter (Chosen; the text goes into
    // the history), Esc or a click outside the window (Cancelled) or an
    // end key.
    LineInputResult run();

  private:
    int length() const { return static_cast<int>(text_.size()); }
    std::string displayedText() const;
    void keepCursorInView();
    void drawField();
    bool refuse();
    bool insert(char c);
    bool moveTo(int position);
    bool eraseBefore(int count);
    bool eraseAtCursor();
    bool eraseToEnd();
    int wordStartBefore() const;
    void showEntry(const std::string& entry);
    bool recall(int step);
    bool extended(int code);
    bool ordinary(char c);
    bool readClick(std::string& key);
    void open();
    double now();
    void noteKeyTime();
    void dropRestOfBurst();

    Machine& m_;
    LineInputRequest request_;
    LineInputLayout layout_;
    // Between two keys: 0 <= cursor_ <= text length <= maxLength_, and the
    // field shows the text from `offset_` on with the cursor's cell inside it.
    std::string text_;
    int cursor_ = 0, offset_ = 0;
    bool overwrite_ = false;
    size_t maxLength_ = 0;
    // Browsing the history: the entry shown, history size for the text
    // being typed, which is kept in `draft_` meanwhile.
    size_t recalled_ = 0;
    std::string draft_;
    // The text and insertion point before the current burst of keys, and
    // when its last key came; whether a key of it did not fit.
    std::string burstText_;
    int burstCursor_ = 0;
    double lastKeyAt_ = -1;
    bool overflowed_ = false;
    bool replaceOnType_ = false;
    int clickRow_ = 0, clickColumn_ = 0;  // a click outside that ended the input
    bool dirty_ = false;                  // drawn when the keys typed so far are done
    int16_t fieldAttribute_ = 0, cursorAttribute_ = 0;
    char leftFrame_ = ' ', rightFrame_ = ' ';  // under the scroll triangles
    int16_t mousePresent_ = 0;
};

}  // namespace portalix
