/*
 * Turns a refused directory lock into a PlatformError, which ends start-up.
 */
#include "startup/directory_lock.h"

#include "platform/platform_error.h"

namespace portalix {

void LockDirectory(Machine& m) {
    if (!m.files().lockDirectory()) throw PlatformError(kDirectoryInUse);
}

}  // namespace portalix
