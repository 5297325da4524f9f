// balornix electrolysis: the charge, electrons and mass (or gas volume)
// discharged, or the time or current for a mass.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kElectrolysisUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunElectrolysis(const BalornixCommand& command, std::FILE* in, OutputBuffer& out,
                    std::FILE* err);

}  // namespace portalix
