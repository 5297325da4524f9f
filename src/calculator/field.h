// One input field of the calculator on the toolkit's LineInput: the typed
// text shown with counts lowered and charges raised, the entries accepted
// before one Up away, F1 for help.
#pragma once

#include <string>
#include <utility>

#include "calculator/script_cells.h"
#include "platform/machine.h"
#include "toolkit/line_input.h"

namespace portalix {

enum class FieldEnd { Accepted, Cancelled, Help };

struct Field {
    explicit Field(std::string fieldCaption) : caption(std::move(fieldCaption)) {}
    std::string caption;
    int frameTop = 2;  // the field's frame takes this row and the two below
    std::string text;  // kept from one question to the next
    InputHistory history;
};

// Edits `field.text` from the insertion point `cursor` until Enter, Esc or
// F1; `cursor` comes back where the insertion point was.
FieldEnd EditField(Machine& m, Field& field, const ScriptCodes& codes, size_t& cursor);
// Draws the field as it stands, without editing it.
void DrawField(Machine& m, const Field& field, const ScriptCodes& codes);

}  // namespace portalix
