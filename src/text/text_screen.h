// The text screen as the program writes to it: 25 rows of 80 cells, rows
// 1-24 scrolling and row 25 fixed, current colours, a cursor that can stand
// past the end of a row, and the control codes of console output.  It works
// on the machine's text page and hardware cursor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/machine.h"

namespace portalix {

// Sets the current colours; a part left out keeps its value.  Foreground
// 0-31 (16 and up blink), background 0-15; anything else is an
// "Illegal function call".
void SetColours(Machine& m, std::optional<int> foreground, std::optional<int> background = {});
// Moves the cursor (rows 1-25, columns 1-80); a part left out keeps its
// value; visible 0 hides the cursor, any other value shows it.
void MoveCursor(Machine& m, std::optional<int> row, std::optional<int> column,
                std::optional<int> visible = {});
void WriteText(Machine& m, std::string_view text);
void WriteLine(Machine& m, std::string_view text);
int CursorRow(Machine& m);
int CursorColumn(Machine& m);
void ClearScreen(Machine& m);

// The attribute byte that text written now receives.
uint8_t CurrentAttributeByte();
int CurrentForeground();
int CurrentBackground();
// The start-up state of the text screen (light grey on black, cursor not
// past the end); for a fresh program and for tests.
void ResetTextScreen();

}  // namespace portalix
