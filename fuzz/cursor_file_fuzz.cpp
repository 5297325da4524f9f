// The cursor snapshot file reader over arbitrary file contents: the
// position read is always on the screen, the cursor can always be put back
// there (so the closing sequence always reaches its deletions), and what
// the file reader gives is what the text parser gives for the same bytes.
#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/platform_error.h"
#include "platform/sim_machine.h"
#include "scratch_dir.h"
#include "screen/snapshots.h"
#include "text/text_screen.h"

using namespace portalix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchDir dir;
    dir.write(kCursorFile, data, size);
    SimMachine m(SimMachine::Options{.directory = dir.path()});
    ResetTextScreen();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    int16_t row = -1, column = -1;
    try {
        ReadCursorFile(m, kCursorFile, row, column);
        FUZZ_CHECK(row >= 1 && row <= pc::kRows);
        FUZZ_CHECK(column >= 1 && column <= pc::kColumns);
        SetCursor(m, row, column);
    } catch (const PlatformError& e) {
        std::fprintf(stderr, "cursor file not read back: %s\n", e.what());
        std::abort();
    }
    FUZZ_CHECK(m.cursor().row == row && m.cursor().column == column);

    int16_t parsedRow = 0, parsedColumn = 0;
    ParseCursorText(text.substr(0, 4096), parsedRow, parsedColumn);
    FUZZ_CHECK(parsedRow == row && parsedColumn == column);
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        FUZZ_CHECK(row == 1 && column == 1);

    // What the writer writes, the reader reads back.
    if (size >= 2) {
        const int r = 1 + data[0] % pc::kRows, c = 1 + data[1] % pc::kColumns;
        ParseCursorText(CursorLine(r, c), parsedRow, parsedColumn);
        FUZZ_CHECK(parsedRow == r && parsedColumn == c);
    }
    return 0;
}
