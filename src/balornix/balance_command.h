// balornix balance: each equation checked (when it gives coefficients) and
// balanced; the equations on the command line or one a line from standard
// input.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

// Its --help.
extern const char* const kBalanceUsage;

// 0 every equation balanced (or its given coefficients balance), 1 one has
// no balance or no unique one, 2 one was bad (reported on `err`).
int RunBalance(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
