// The start-up test that the current directory can be written, and the
// message screen that ends the program when it cannot.
#pragma once

#include <string>

#include "platform/machine.h"

namespace portalix {

inline constexpr const char* kScratchFile = "ZSXAQ852.VXO";

// Said beside the disk message where the directory itself may not be
// written by the user (the installed product directory, say).
inline constexpr const char* kCopyAdvice =
    "copy the product directory to a place you can write (see README)";

// Creates, writes, closes and deletes the scratch file, and removes it
// again where it was made and a later step failed; any failure on the way
// shows DiskErrorScreen, which ends the program, but for too many open
// files, which stops the program as an error.
void CheckDiskWritable(Machine& m);
// Three lines on a cleared screen and the bell; ends the program in the
// orderly way (throws ProgramEnd{0} with `advice` for standard error).
[[noreturn]] void DiskErrorScreen(Machine& m, const std::string& advice = "");

}  // namespace portalix
