// The calculator's screen: a blue desk with the program's name across the
// top and the keys that work along the bottom, the results window, the
// error window that points at the faulty character, and the help window.
#pragma once

#include <string>
#include <vector>

#include "calculator/report.h"
#include "platform/machine.h"
#include "toolkit/palette.h"

namespace portalix {

// The width of a help window's lines.
inline constexpr size_t kHelpTextWidth = 74;

// Row 1 names the program, the last row says the keys; the rows between
// are the desk.
inline constexpr int kFirstDeskRow = 2;
inline constexpr int kLastDeskRow = pc::kRows - 1;

void DrawDesk(Machine& m, const std::string& keys);
// The calculator's lists: black on cyan, the title white.
Palette ListColours();

// The last row says which keys work.
void DrawKeys(Machine& m, const std::string& keys);
// Blanks the desk's rows `top` to `bottom`, leaving the bands.
void ClearDesk(Machine& m, int top, int bottom);

// The report in a window whose frame spans rows `frameTop` to the desk's last, black on
// cyan with the report's title in the frame, from its line `firstLine` (0
// the first) on.  Lines above and below the window are counted in its
// bottom line, with the keys that bring them into view.  Gives the first
// line actually shown, kept within the report.
int DrawReport(Machine& m, const Report& report, int frameTop, int firstLine = 0);

// A red window at `frameTop` with each fault of the error (the first and
// its `more`), its message and, under the text that was typed, a mark at
// its column; as many as the desk holds, then "and N more"; then the
// reject sound.
void DrawError(Machine& m, const std::string& typedCells, const chem::ChemError& error,
               int frameTop);

// A help window over the desk until a key or a click; the desk under it is
// put back.
void ShowHelp(Machine& m, const std::string& title, const std::vector<std::string>& lines);

}  // namespace portalix
