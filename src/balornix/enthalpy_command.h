// balornix enthalpy: a reaction's enthalpy change from enthalpies of
// formation (Hess's law).
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kEnthalpyUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunEnthalpy(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
