#include "startup/main_flow.h"

#include "screen/snapshots.h"
#include "startup/adapter_check.h"
#include "startup/closing_sequence.h"
#include "startup/credit.h"
#include "startup/directory_lock.h"
#include "startup/disk_check.h"
#include "startup/hand_over.h"
#include "startup/program_state.h"
#include "startup/title_screen.h"
#include "startup/waits.h"
#include "text/colours.h"
#include "text/text_screen.h"

namespace portalix {

namespace {

void RunStartUp(Machine& m, ProgramState& state) {
    state.colourNumbers = kColourNumbers;
    LockDirectory(m);
    CheckDiskWritable(m);
    SetColours(m, state.colourNumbers[0], state.colourNumbers[0]);
    // While the user's screen is still showing.
    SaveSnapshotsOnce(m);
    ClearScreen(m);
    BuildReleaseLine(state);
    CheckAdapter(m);
    RunTitleScreen(m, state);
    switch (state.KeyCode) {
        case kCtrlLResult:
            ShowCredit(m, state);
            [[fallthrough]];
        case kEscResult:
            RunClosingSequence(m, state);  // never returns: it ends the program
        default:
            StartCalculator(m, state);
    }
}

}  // namespace

int RunPortalix(Machine& m, ProgramEnd* ended) {
    // The text screen's colours and cursor flag are the text layer's own;
    // a run starts them afresh as a new process would.
    ResetTextScreen();
    try {
        ProgramState state;
        RunStartUp(m, state);
        return 0;
    } catch (const ProgramEnd& end) {
        if (ended) *ended = end;
        return end.exitCode;
    }
}

}  // namespace portalix
