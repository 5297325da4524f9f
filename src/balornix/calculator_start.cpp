/*
 * Writes to standard error, not standard output, and returns status 2.
 */
#include "balornix/calculator_start.h"

#include <cstdio>

#include "balornix/balornix_args.h"

namespace portalix {

int StartCalculator() {
    std::fputs(BalornixUsage(BalornixCommand::Action::Calculator), stderr);
    return 2;
}

}  // namespace portalix
