// balornix dilute: how much water dilutes a stock solution to a lower
// concentration.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kDiluteUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunDilute(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
