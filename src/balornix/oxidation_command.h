// balornix oxidation: oxidation states of a formula by the school rules,
// or of every species of an equation with what is oxidised and reduced.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kOxidationUsage;

// 0 answered, 1 the states cannot be assigned by the rules, 2 bad input.
int RunOxidation(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
