// balornix solution: the concentration of a solute made up to a volume.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kSolutionUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunSolution(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
