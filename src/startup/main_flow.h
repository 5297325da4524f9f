// The program from start to end on a machine.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace portalix {

// Module state of the main flow.
extern int16_t KeyCode;  // result of the last timed wait
extern std::string ReleaseLine;

// Runs the start-up sequence and whatever follows it; returns the exit code
// of an orderly end.  Platform failures outside the caught places propagate
// as PlatformError; a hand-over to the calculator does not return.
// `displayRefused`, if given, tells whether it ended refusing the display.
int RunPortalix(Machine& m, bool* displayRefused = nullptr);

// The module state as a fresh program finds it; for running the flow more
// than once in one process.
void ResetProgramState();

}  // namespace portalix
