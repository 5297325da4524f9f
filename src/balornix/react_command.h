// balornix react: reacting quantities for an equation from the amounts
// given on the command line.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

// Its --help.
extern const char* const kReactUsage;

// 0 answered, 1 no answer exists (no unique balance, no amount given),
// 2 bad input (reported on `err`).
int RunReact(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
