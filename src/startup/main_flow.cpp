#include "startup/main_flow.h"

#include "startup/adapter_check.h"
#include "startup/credit.h"
#include "startup/disk_check.h"
#include "startup/title_screen.h"
#include "startup/waits.h"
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
    BuildReleaseLine();
    CheckAdapter(m);
    RunTitleScreen(m);
    switch (KeyCode) {
        case keys::kCtrlL:
            ShowCredit(m);
            [[fallthrough]];
        case keys::kEsc:
            // Next: RunClosingSequence, which ends the program.
            return;
        default:
            // Next: StartCalculator, which does not come back.
            return;
    }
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
