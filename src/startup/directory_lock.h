// The product directory taken for one run, before anything is written
// there: two runs in one directory would share the scratch and snapshot
// files, and the first to close would take the other's screen away.
#pragma once

#include "platform/machine.h"

namespace portalix {

// Reported when another run (or the calculator it handed over to) holds
// the directory.
inline constexpr const char* kDirectoryInUse =
    "Another portalix or its calculator is running in this directory";

// Takes the directory's lock for the rest of the run (and for the
// calculator started in its place); stops with a PlatformError when
// another run holds it, touching no file.
void LockDirectory(Machine& m);

}  // namespace portalix
