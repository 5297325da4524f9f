// One input field of the calculator on the toolkit's LineInput: the typed
// text shown with counts lowered and charges raised, the entries accepted
// before one Up away, F1 for help.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "calculator/script_cells.h"
#include "chem/equation.h"
#include "chem/formula.h"
#include "platform/machine.h"
#include "toolkit/line_input.h"

namespace portalix {

// PageUp and PageDown end the editing too: they page through the results
// below the fields, and the editing goes on where it was.
// Refused: a paste longer than the field holds was refused whole, the text
// is as it was before it.  Next and Previous: Tab and Shift+Tab.  Clicked:
// a click outside the field, at the cell FieldEdit gives.  Save, Copy and
// Mouse: the keys that keep the answer (F2 or Ctrl+S, F3 or Ctrl+Y) and
// turn mouse reporting off and on (F4 or Ctrl+T).  Help: F1 or Ctrl+G.
enum class FieldEnd {
    Accepted,
    Cancelled,
    Help,
    PageUp,
    PageDown,
    Refused,
    Next,
    Previous,
    Clicked,
    Save,
    Copy,
    Mouse
};

// What a field holds, for how it shows: formulas and equations with their
// counts lowered, amounts with only their formulas so, or plain text.
enum class FieldKind { Chemistry, Amounts, Plain };

// The most a field holds: what the engine reads of a formula, and of an
// equation (or the amounts that go with one).
inline constexpr size_t kFormulaFieldLimit = chem::kMaxFormulaBytes;
inline constexpr size_t kEquationFieldLimit = chem::kMaxEquationBytes;

struct Field {
    explicit Field(std::string fieldCaption, FieldKind fieldKind = FieldKind::Chemistry,
                   size_t fieldLimit = kEquationFieldLimit)
        : caption(std::move(fieldCaption)), kind(fieldKind), limit(fieldLimit) {}
    std::string caption;
    FieldKind kind;
    size_t limit;
    // An optional field may stay empty when the answer is worked out.
    bool optional = false;
    int frameTop = 2;  // the field's frame takes this row and the two below
    std::string text;  // kept from one question to the next
    InputHistory history;
};

// The same field, one that may stay empty.
inline Field Optional(Field field) {
    field.optional = true;
    return field;
}

// The one layout of a field, for drawing it and for editing it: its text
// row below the frame's top, across the desk from column 3 to 78.
LineInputLayout LayOutField(const Field& field);
// Whether a caption fits that frame line, with a border either side of its
// brackets (one that does not is left out of the frame: a fault of the
// screen the tests refuse).
bool CaptionFits(const std::string& caption);
// The caption up to its examples ("Amounts" of "Amounts: H2=4.0g ..."), to
// name the field.
std::string FieldName(const Field& field);

// Where the editing of a field starts and how it ended.
struct FieldEdit {
    size_t cursor = 0;  // the insertion point, in and out
    // The text is an answered entry: the first character typed starts a new
    // one (in and out: still so when no key kept it).
    bool replaceOnType = false;
    int clickRow = 0, clickColumn = 0;  // FieldEnd::Clicked: the cell
};

// Edits `field.text` until Enter, Esc, a key of FieldEnd or a click outside
// it.
FieldEnd EditField(Machine& m, Field& field, const ScriptCodes& codes, FieldEdit& edit);
// The same from the insertion point `cursor`, which comes back where the
// insertion point was.
FieldEnd EditField(Machine& m, Field& field, const ScriptCodes& codes, size_t& cursor);
// The position in the field's text under a cell of the field as DrawField
// shows it, or nothing for a cell outside its text row.
std::optional<size_t> PositionAt(const Field& field, int row, int column);
// The field's text as its cells, one for each character typed.
std::string ShownCells(const Field& field, const ScriptCodes& codes);
// What the error window says after FieldEnd::Refused.
std::string TooLongMessage(const Field& field);
// Draws the field as it stands, without editing it.
void DrawField(Machine& m, const Field& field, const ScriptCodes& codes);

}  // namespace portalix
