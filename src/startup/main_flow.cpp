#include "startup/main_flow.h"

#include "startup/disk_check.h"
#include "text/colours.h"
#include "text/text_screen.h"

namespace portalix {

int16_t KeyCode = 0;
std::string ReleaseLine;

namespace {

void RunStartUp(Machine& m) {
    SetColourNumbers();
    CheckDiskWritable(m);
    SetColours(m, ColourNumbers[0], ColourNumbers[0]);
    // Next: the screen and cursor snapshots (SaveScreenOnce, SaveCursorOnce)
    // go here, while the user's screen is still showing.
    ClearScreen(m);
    // Next: build ReleaseLine.
    // Next: CheckAdapter (ends the program for an unsuitable adapter).
    // Next: RunTitleScreen, which leaves its key result in KeyCode.
    // Next: the branch on KeyCode: Ctrl+L shows the credit and, like Esc,
    // runs the closing sequence; anything else starts the calculator.
}

}  // namespace

int RunPortalix(Machine& m) {
    try {
        RunStartUp(m);
        return 0;
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    }
}

void ResetProgramState() {
    ResetTextScreen();
    KeyCode = 0;
    ReleaseLine.clear();
}

}  // namespace portalix
