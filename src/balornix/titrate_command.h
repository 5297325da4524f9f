// balornix titrate: a titration's unknown (a concentration, a volume, a
// purity) from the titrant and analyte on the command line, and the back
// titration of a sample's purity.
#pragma once

#include <cstdio>

#include "balornix/balornix_args.h"
#include "balornix/output_buffer.h"

namespace portalix {

// Its --help.
extern const char* const kTitrateUsage;

// 0 answered, 2 bad input (reported on `err`), 3 not written.
int RunTitrate(const BalornixCommand& command, std::FILE* in, OutputBuffer& out, std::FILE* err);

}  // namespace portalix
