// balornix empirical: the empirical (and molecular) formula from the mass
// or percentage of each element, or from a combustion analysis.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kEmpiricalUsage;

// 0 answered, 1 the data fit no simple ratio (or the molar mass is no
// whole multiple), 2 bad input (reported on `err`).
int RunEmpirical(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
