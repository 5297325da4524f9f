#include "startup/closing_sequence.h"

#include "screen/notes.h"
#include "screen/snapshots.h"
#include "screen/wipes.h"
#include "startup/waits.h"
#include "text/positioned_writers.h"

namespace portalix {

std::optional<std::string> CommandInterpreter(Machine& m) {
    std::optional<std::string> comspec = m.environment("COMSPEC");
    if (comspec && comspec->empty()) return std::nullopt;
    return comspec;
}

void RunClosingSequence(Machine& m, ProgramState& state) {
    // A missing RESTFONT.COM is the interpreter's to report; its status
    // does not matter here.
    m.runCommand(CommandInterpreter(m), kFontRestorer);
    // The restorer resets the terminal's own character set; the user font
    // this process loaded is out of its reach, so the program resets it.
    m.resetGlyphs();

    state.coverFill = {std::string(1, '\xB0'), 0x30};  // light shade, black on cyan
    CoverWipe(m, state.coverFill.text, state.coverFill.attribute);
    ShowNotes(m);
    LoadSavedScreen(m, state.savedScreen);

    PrintAtBlink(m, kKeyPrompt, pc::kRows, 31, 0x04, 1);
    WaitAnyKey(m);
    PrintAt(m, std::string(kKeyPrompt.size(), ' '), pc::kRows, 31, 0x37);
    RevealWipe(m, state.savedScreen);

    int16_t row = 1, column = 1;
    ReadCursorFile(m, kCursorFile, row, column);
    SetCursor(m, row, column);
    m.files().remove(kCursorFile);
    m.files().remove(kScreenFile);
    throw ProgramEnd{0};
}

}  // namespace portalix
