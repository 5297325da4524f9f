#include "startup/closing_sequence.h"

#include "screen/notes.h"
#include "screen/snapshots.h"
#include "screen/wipes.h"
#include "startup/cover_fill.h"
#include "startup/waits.h"
#include "text/positioned_writers.h"

namespace portalix {

std::optional<std::string> CommandInterpreter(Machine& m) {
    std::optional<std::string> comspec = m.environment("COMSPEC");
    if (comspec && comspec->empty()) return std::nullopt;
    return comspec;
}

void RunClosingSequence(Machine& m) {
    // A missing RESTFONT.COM is the interpreter's to report; its status
    // does not matter here.
    m.runCommand(CommandInterpreter(m), kFontRestorer);
    // The restorer resets the terminal's own character set; the user font
    // this process loaded is out of its reach, so the program resets it.
    m.resetGlyphs();

    CoverFillText.assign(1, '\xB0');  // light shade
    CoverFillAttribute = 0x30;
    CoverWipe(m, CoverFillText, CoverFillAttribute);
    ShowNotes(m);
    LoadSavedScreen(m);

    PrintAtBlink(m, kKeyPrompt, 25, 31, 0x04, 1);
    WaitAnyKey(m);
    PrintAt(m, std::string(kKeyPrompt.size(), ' '), 25, 31, 0x37);
    RevealWipe(m);

    int16_t row = 1, column = 1;
    ReadCursorFile(m, kCursorFile, row, column);
    SetCursor(m, row, column);
    m.files().remove(kCursorFile);
    m.files().remove(kScreenFile);
    throw ProgramEnd{0};
}

}  // namespace portalix
