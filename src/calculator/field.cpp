/*
 * Edits, draws and measures one input field. EditField turns a Field into a LineInputRequest, runs
 * the toolkit's LineInput on it, stores the text and insertion point that come back, and
 * translates the way it ended into a FieldEnd. Drawing, editing and finding a clicked position all
 * take their place from LayOutField, so they agree on the cells. ShownCells supplies the visible
 * text both during editing and after it.
 */
#include "calculator/field.h"

#include <utility>
#include <vector>

#include "text/colours.h"
#include "toolkit/key_texts.h"
#include "toolkit/makewind.h"
#include "toolkit/mouse_services.h"
#include "toolkit/toolkit_base.h"

namespace portalix {
namespace {

// The keys that keep the answer or free the terminal's selection, each an
// F-key and a control key for terminals that take the F-key (Ctrl+S
// reaches the program: flow control is off while it runs).
const std::vector<std::pair<std::string, FieldEnd>>& KeepingKeys() {
    // This one list both makes LineInput stop at these keys and gives their meaning afterwards, so
    // a new key of this sort is added here alone.
    static const std::vector<std::pair<std::string, FieldEnd>> kKeys = {
        {keys::Extended(scan::kF2), FieldEnd::Save},  {keys::kCtrlS, FieldEnd::Save},
        {keys::Extended(scan::kF3), FieldEnd::Copy},  {keys::kCtrlY, FieldEnd::Copy},
        {keys::Extended(scan::kF4), FieldEnd::Mouse}, {keys::kCtrlT, FieldEnd::Mouse},
    };
    return kKeys;
}

constexpr int16_t kFirstColumn = 3, kWidth = 76;
// The frame line holds "[caption]" and a border of two either side.
constexpr size_t kCaptionMargin = 5;

// The request points to the field's history, and its display function refers to the field and the
// codes, so all of them must outlive the request.
LineInputRequest RequestFor(Field& field, const ScriptCodes& codes) {
    LineInputRequest r;
    r.caption = field.caption;
    r.layout = LayOutField(field);
    r.maxLength = static_cast<int>(field.limit);
    r.refuseOverflow = true;
    const ColourPair whiteOnBlack{kColourNumbers[15], kColourNumbers[0]};
    r.colours = PlainPalette(whiteOnBlack, whiteOnBlack);
    r.history = &field.history;
    // While editing goes on, field.text still holds the old text, so the current text is put into
    // a temporary field of the same kind to be shown.
    r.display = [&field, &codes](const std::string& text) {
        Field shown(field.caption, field.kind);
        shown.text = text;
        return ShownCells(shown, codes);
    };
    r.endKeys = {keys::Extended(scan::kF1), keys::kPageUp, keys::kPageDown, keys::kTab,
                 keys::kShiftTab,           keys::kCtrlG};
    for (const auto& [key, end] : KeepingKeys()) r.endKeys.push_back(key);
    r.endOnOutsideClick = true;
    r.hardwareCursor = true;

    return r;
}

}  // namespace

LineInputLayout LayOutField(const Field& field) {
    LineInputLayout f;
    f.width = kWidth;
    f.row = static_cast<int16_t>(field.frameTop + 1);
    f.left = kFirstColumn;
    f.right = static_cast<int16_t>(kFirstColumn + kWidth - 1);
    return f;
}

bool CaptionFits(const std::string& caption) {
    // The longest caption that fits is 71 characters: 71 + 5 = 76.
    return caption.size() + kCaptionMargin <= static_cast<size_t>(kWidth);
}

std::string FieldName(const Field& field) {
    // A caption with neither ":" nor "(" is kept whole, since substr then runs to its end.
    std::string name = field.caption.substr(0, field.caption.find_first_of(":("));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::string ShownCells(const Field& field, const ScriptCodes& codes) {
    switch (field.kind) {
        case FieldKind::Amounts:
            return AmountCells(field.text, codes);
        case FieldKind::Plain:
            return field.text;
        default:
            return FieldCells(field.text, codes);
    }
}

std::string TooLongMessage(const Field& field) {
    return "too long: this field holds at most " + std::to_string(field.limit) +
           " characters; what was pasted or typed last was not taken, and nothing is worked out";
}

void DrawField(Machine& m, const Field& field, const ScriptCodes& codes) {
    const int16_t foreground = kColourNumbers[15], background = kColourNumbers[0];
    const LineInputLayout f = LayOutField(field);
    MouseHide(m);
    DrawWindow(m, f.row, f.left, f.row, f.right, FrameStyle::Single, foreground, background, 0,
               field.caption);
    std::string shown = ShownCells(field, codes);
    // Padding to the full 76 cells wipes what a longer text left behind, and a longer text is cut
    // to its first 76 cells.
    shown.resize(static_cast<size_t>(f.width), ' ');
    WriteAt(m, shown, f.row, f.left, WindowAttribute(foreground, background));
    MouseShow(m);
}

FieldEnd EditField(Machine& m, Field& field, const ScriptCodes& codes, FieldEdit& edit) {
    LineInputRequest r = RequestFor(field, codes);
    r.text = field.text;
    // The text may be shorter than when the insertion point was saved, so it is held to the end of
    // the text.
    r.cursor = static_cast<int>(std::min<size_t>(edit.cursor, field.text.size()));
    r.replaceOnType = edit.replaceOnType;
    // The answer names its end key by index into this list, so a copy is taken before the request
    // is moved away.
    const std::vector<std::string> endKeys = r.endKeys;
    const LineInputResult answer = LineInput(m, std::move(r)).run();
    edit.cursor = static_cast<size_t>(std::max(answer.cursor, 0));
    edit.replaceOnType = answer.replaceOnType;
    edit.clickRow = answer.clickRow;
    edit.clickColumn = answer.clickColumn;
    // Cancelling leaves the field's text as it was; every other ending stores the text that came
    // back, even one that only turns the page or asks for help.
    if (answer.ended != Ended::Cancelled) field.text = answer.text;
    DrawField(m, field, codes);  // without the insertion point
    switch (answer.ended) {
        case Ended::Chosen:
            return FieldEnd::Accepted;
        case Ended::Cancelled:
            return FieldEnd::Cancelled;
        case Ended::Refused:
            return FieldEnd::Refused;
        case Ended::Clicked:
            return FieldEnd::Clicked;
        case Ended::EndKey:
            break;
    }
    const std::string& endKey = endKeys[static_cast<size_t>(answer.endKey)];
    if (endKey == keys::kPageUp) return FieldEnd::PageUp;
    if (endKey == keys::kPageDown) return FieldEnd::PageDown;
    if (endKey == keys::kTab) return FieldEnd::Next;
    if (endKey == keys::kShiftTab) return FieldEnd::Previous;
    for (const auto& [key, end] : KeepingKeys())
        if (endKey == key) return end;
    // Once the keys above are ruled out, only F1 and Ctrl+G remain of the end keys, and both ask
    // for help. A key newly added to RequestFor alone would end up here too.
    return FieldEnd::Help;
}

// For callers that need only the insertion point: typing never replaces the old text at the start,
// and the cell of a click is dropped.
FieldEnd EditField(Machine& m, Field& field, const ScriptCodes& codes, size_t& cursor) {
    FieldEdit edit;
    edit.cursor = cursor;
    const FieldEnd end = EditField(m, field, codes, edit);
    cursor = edit.cursor;
    return end;
}

std::optional<size_t> PositionAt(const Field& field, int row, int column) {
    const LineInputLayout f = LayOutField(field);
    // Column 3 is position 0 and column 10 is position 7. A cell beyond the text gives the end of
    // the text: with five characters, column 20 gives 5.
    if (row != f.row || column < f.left || column > f.right) return std::nullopt;
    // Drawn from its first character when not being edited.
    return std::min(static_cast<size_t>(column - f.left), field.text.size());
}

}  // namespace portalix
