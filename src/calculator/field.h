// One input field of the calculator on the toolkit's LineInput: the typed
// text shown with counts lowered and charges raised, the entries accepted
// before one Up away, F1 for help.
#pragma once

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
// is as it was before it.
enum class FieldEnd { Accepted, Cancelled, Help, PageUp, PageDown, Refused };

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
    int frameTop = 2;  // the field's frame takes this row and the two below
    std::string text;  // kept from one question to the next
    InputHistory history;
};

// Edits `field.text` from the insertion point `cursor` until Enter, Esc,
// F1, PageUp or PageDown; `cursor` comes back where the insertion point was.
FieldEnd EditField(Machine& m, Field& field, const ScriptCodes& codes, size_t& cursor);
// The field's text as its cells, one for each character typed.
std::string ShownCells(const Field& field, const ScriptCodes& codes);
// What the error window says after FieldEnd::Refused.
std::string TooLongMessage(const Field& field);
// Draws the field as it stands, without editing it.
void DrawField(Machine& m, const Field& field, const ScriptCodes& codes);

}  // namespace portalix
