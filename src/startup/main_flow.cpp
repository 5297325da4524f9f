#include "startup/main_flow.h"

#include "screen/snapshots.h"
#include "startup/adapter_check.h"
#include "startup/closing_sequence.h"
#include "startup/cover_fill.h"
#include "startup/credit.h"
#include "startup/disk_check.h"
#include "startup/hand_over.h"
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
    // While the user's screen is still showing.
    SaveScreenOnce(m);
    SaveCursorOnce(m);
    ClearScreen(m);
    BuildReleaseLine();
    CheckAdapter(m);
    RunTitleScreen(m);
    switch (KeyCode) {
        case kCtrlLResult:
            ShowCredit(m);
            [[fallthrough]];
        case kEscResult:
            RunClosingSequence(m);  // never returns: it ends the program
        default:
            StartCalculator(m);
    }
}

}  // namespace

int RunPortalix(Machine& m, bool* displayRefused) {
    try {
        RunStartUp(m);
        return 0;
    } catch (const ProgramEnd& end) {
        if (displayRefused) *displayRefused = end.displayRefused;
        return end.exitCode;
    }
}

void ResetProgramState() {
    ResetTextScreen();
    KeyCode = 0;
    ReleaseLine.clear();
    CoverFillText.clear();
    CoverFillAttribute = 0;
}

}  // namespace portalix
