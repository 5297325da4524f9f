// The user's screen and cursor kept in two snapshot files while the program
// runs, and the row tables the reveal wipe brings the screen back from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace portalix {

inline const std::string kScreenFile = "VXOVXOVX.SCR";
inline const std::string kCursorFile = "VXOVXOVX.CUR";

// The row tables of the user's screen as the screen snapshot file holds
// it: entry r (1-25) of ScreenChars (ScreenAttrs) holds the 80 character
// codes (attribute bytes) of screen row r; entry 0 stays empty.
struct SavedScreen {
    std::array<std::string, 26> ScreenChars;
    std::array<std::string, 26> ScreenAttrs;
};

// Start-up steps: each writes its file only when it cannot be opened yet.
// A file that fails to open for any reason counts as missing; a failure to
// write the snapshot is not caught.
void SaveScreenOnce(Machine& m);
void SaveCursorOnce(Machine& m);
// Both steps in their order, as a pair: where the cursor file cannot be
// written, a screen file written by this call is removed again before the
// failure goes on, so that no run leaves half a pair of its own behind.
void SaveSnapshotsOnce(Machine& m);

// The text page as a 4007-byte memory image file: FDh, segment, offset 0,
// length 4000, then the page.  It appears whole or not at all.
void SaveScreen(Machine& m, const std::string& fileName);
// Copies such a file straight into the page (at most the 4000 bytes of the
// page, as many as its length field gives); cursor to 1,1, hidden.
void LoadScreen(Machine& m, const std::string& fileName);
// Reads VXOVXOVX.SCR into the row tables of `saved`; bytes missing from a
// short or absent file read as 0.
void LoadSavedScreen(Machine& m, SavedScreen& saved);

// The text page's segment by the CRT controller's port (SegmentByCrtPort),
// the test the snapshot has always made; the other writers make their own.
uint16_t VideoSegment(Machine& m);
void GetCursor(Machine& m, int16_t& row, int16_t& column);
void SetCursor(Machine& m, int16_t row, int16_t column);

// The cursor line as written to the cursor file: " 12 , 1 \r\n".
std::string CursorLine(int row, int column);
// The first two whole numbers of a cursor file's text, row then column,
// each brought to the nearest position on the screen (rows 1-25, columns
// 1-80); a number that is not there counts as 1.
void ParseCursorText(std::string_view text, int16_t& row, int16_t& column);
// Opens, reads and closes a cursor file; a missing file is not caught.
void ReadCursorFile(Machine& m, const std::string& fileName, int16_t& row, int16_t& column);

}  // namespace portalix
