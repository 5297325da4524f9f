// balornix ph: the pH of a strong or weak acid or base, or a buffer.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kPhUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunPh(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
