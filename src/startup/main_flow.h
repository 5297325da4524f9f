// The program from start to end on a machine.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace portalix {

// Runs the start-up sequence and whatever follows it, from the state a
// fresh program finds (ProgramState); returns the exit code
// of an orderly end.  Platform failures outside the caught places propagate
// as PlatformError; a hand-over to the calculator does not return.
// `end`, if given, receives how an orderly end came about.
int RunPortalix(Machine& m, ProgramEnd* end = nullptr);

}  // namespace portalix
