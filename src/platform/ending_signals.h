// The signals whose default action ends the process, with or without a
// core.  A program that has changed the terminal catches each of them to
// give the terminal back before it ends; SIGKILL cannot be caught.
#pragma once

#include <vector>

namespace portalix {

// Every such signal this system has, the real-time ones the C library
// leaves to programs included.
std::vector<int> EndingSignals();

}  // namespace portalix
