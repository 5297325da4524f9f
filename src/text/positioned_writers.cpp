/*
 * Splits a PC attribute byte into colours, then sets colours, moves the cursor and writes, in that
 * order. PrintAt is the same path without blinking.
 */
#include "text/positioned_writers.h"

#include "platform/platform_error.h"
#include "text/text_screen.h"

namespace portalix {

void PrintAt(Machine& m, const std::string& text, int row, int column, int attribute) {
    PrintAtBlink(m, text, row, column, attribute, 0);
}

void PrintAtBlink(Machine& m, const std::string& text, int row, int column, int attribute,
                  int blink) {
    int foreground = attribute & 0x0F;
    int background = (attribute & 0xF0) / 16;
    // Foregrounds 16 to 31 are the blinking ones: attribute 42h gives 2 on 4, and blinking makes
    // it 18 on 4.
    if (blink == 1) foreground += 16;
    SetColours(m, foreground, background);
    MoveCursor(m, row, column);
    WriteText(m, text);
    MoveCursor(m, row, column);  // back onto the first character of the text
}

void ClearWindowInterior(Machine& m, int frameTop, int frameBottom, int frameLeft, int frameRight,
                         int background) {
    SetColours(m, std::nullopt, background);
    // The frame's own columns are left out: a frame from 10 to 70 has 59 columns inside, 11 to 69.
    const int width = frameRight - frameLeft - 1;
    for (int row = frameTop + 1; row <= frameBottom - 1; ++row) {
        MoveCursor(m, row, frameLeft + 1, 0);
        // A negative width would turn into a huge size_t below.
        if (width < 0) throw PlatformError(errors::kIllegalFunctionCall);
        WriteText(m, std::string(static_cast<size_t>(width), ' '));
    }
}

void ShowContinuePrompt(Machine& m) {
    PrintAt(m, " Press any key to continue ", pc::kRows, 20, 16 * 3 + 4);
}

}  // namespace portalix
