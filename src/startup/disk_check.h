// The start-up test that the current directory can be written, and the
// message screen that ends the program when it cannot.
#pragma once

#include "platform/machine.h"

namespace portalix {

inline constexpr const char* kScratchFile = "ZSXAQ852.VXO";

// Creates, writes, closes and deletes the scratch file; any failure on the
// way shows DiskErrorScreen, which ends the program.
void CheckDiskWritable(Machine& m);
// Three lines on a cleared screen and the bell; ends the program in the
// orderly way (throws ProgramEnd{0}).
[[noreturn]] void DiskErrorScreen(Machine& m);

}  // namespace portalix
