// balornix react: reacting quantities for an equation from the amounts
// given on the command line.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

// 0 answered, 1 no answer exists (no unique balance, no amount given),
// 2 bad input (reported on `err`).
int RunReact(const BalornixCommand& command, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
