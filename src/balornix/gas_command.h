// balornix gas: the moles, mass and volume of one gas at RTP, STP or a
// temperature and pressure.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

extern const char* const kGasUsage;

// 0 answered, 2 bad input (reported on `err`).
int RunGas(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
