// balornix mass: the formulas on the command line, or one a line from
// standard input, streamed through fixed buffers.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

// Its --help.
extern const char* const kMassUsage;

// 0 every formula answered, 2 some were bad (each reported on `err`).
int RunMass(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
