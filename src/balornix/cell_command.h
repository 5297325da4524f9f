// balornix cell: a cell of two half-cells, its E, electrodes, overall
// equation and free energy change.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kCellUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunCell(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
