// Starting other programs: in place of this one, or as a child that has the
// terminal until it ends.  Failures come back as the error names the
// program reports.
#pragma once

#include <string>
#include <vector>

#include "platform/platform_error.h"

namespace portalix {

// The error for a program that could not be started, by errno.
PlatformError StartError(int error, const std::string& program);

// Replaces this process by `argv[0]`; returns only when that failed, with
// the errno of the failure.
int ExecInPlace(const std::vector<std::string>& argv);

struct ChildResult {
    int startError = 0;  // errno when the program could not be started
    int status = 0;      // exit status, or 128 + signal for a killed child
};

// Runs `argv[0]` with the arguments and waits for it to end.
ChildResult RunChild(const std::vector<std::string>& argv);

}  // namespace portalix
