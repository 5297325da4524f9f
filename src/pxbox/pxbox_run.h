// Runs the box a pxbox command line asks for, over a blank backdrop, and
// gives the text to print and the exit status (pxbox/exit_status.h).
#pragma once

#include <istream>
#include <string>

#include "platform/machine.h"
#include "pxbox/pxbox_args.h"

namespace portalix {

struct PxboxOutcome {
    int exitStatus = 0;
    std::string output;  // the answer and a line end, or nothing
};

// `command` must name a box.  A gauge reads its percentages from `input`.
PxboxOutcome RunPxbox(Machine& m, const PxboxCommand& command, std::istream& input);

}  // namespace portalix
