// Chemistry text as screen cells: counts as subscripts, charges as
// superscripts, arrows as arrows.  The codes for the small digits and signs
// are whatever the character generator was given; without it they are the
// plain digits and signs, so the text stays readable everywhere.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/script_glyphs.h"

namespace portalix {

struct ScriptCodes {
    std::array<char, 10> subscript{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    std::array<char, 10> superscript{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    char superPlus = '+', superMinus = '-';
    char arrow = 26;  // the PC's own arrow
    // The display shows the loaded glyphs as drawn; false where it shows
    // their plain stand-ins (Machine::showsUserGlyphs).
    bool shown = true;
};

// The codes of the glyphs loaded into the character generator, on a display
// that shows them or not.
ScriptCodes CodesOf(const ScriptGlyphs& glyphs, bool shown = true);

// A plain engine text ("CuSO4.5H2O", "SO4^2-", "2H2 + O2 -> 2H2O") in PC
// codes: counts lowered, the charge raised and its "^" dropped, the hydrate
// dot as a middle dot, "->" as an arrow and "<=>" as a double arrow.  Where
// the glyphs are not shown the plain text itself, as balornix writes it:
// their stand-ins would run a charge into a count (SO42-) and lose the
// arrows.
std::string ChemCells(std::string_view plain, const ScriptCodes& codes);

// The same rules cell for cell, for text being typed: every character keeps
// its one cell, so the cursor stands where the text has it ("^" stays, "->"
// shows as a line and an arrow head).
std::string FieldCells(std::string_view typed, const ScriptCodes& codes);

// An engine text (UTF-8, such as a message naming the arrows) in PC codes;
// a character the PC lacks shows as "?".
std::string PcText(std::string_view utf8);

// Screen cells (PC codes, the loaded glyphs' codes among them) as the
// UTF-8 text a display shows for them.
std::string CellsAsUtf8(std::string_view cells, const ScriptCodes& codes);

// Amounts as typed ("H2=4.0g HCl=25.0cm3@0.100M"): each word's formula
// before "=" as FieldCells shows it, the amount after it plain, so that
// units (cm3, dm3) and what follows a concentration are never lowered.
std::string AmountCells(std::string_view typed, const ScriptCodes& codes);

}  // namespace portalix
