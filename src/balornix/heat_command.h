// balornix heat: the heat of a calorimetry experiment, q = m c dT, and the
// molar enthalpy change of the reaction that gave it.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kHeatUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunHeat(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
