// balornix equilibrium: Kc or Kp with its units, from the mixture at
// equilibrium or by the ICE table.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kEquilibriumUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunEquilibrium(const BalornixCommand& command, std::FILE* in, OutputBuffer& out,
                   std::FILE* err);

}  // namespace portalix
