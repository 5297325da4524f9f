// Runs a mass, balance or react command line and gives the exit status:
// 0 answered, 1 no answer exists, 2 bad input, 3 the answer not written.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"

namespace portalix {

// `command` must be a mass, balance or react command.  Text and JSON go to
// `out`, messages about bad input to `err`.
int RunBalornix(const BalornixCommand& command, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace portalix
