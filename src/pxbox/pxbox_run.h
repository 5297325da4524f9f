// Runs the box a pxbox command line asks for, over a blank backdrop, and
// gives the text to print and the exit status.
#pragma once

#include <string>

#include "platform/machine.h"
#include "pxbox/pxbox_args.h"

namespace portalix {

struct PxboxOutcome {
    int exitStatus = 0;  // 0 chosen, 1 cancelled
    std::string output;  // the answer and a line end
};

// `command` must be a choice or a list.
PxboxOutcome RunPxbox(Machine& m, const PxboxCommand& command);

}  // namespace portalix
