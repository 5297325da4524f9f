// The end of a run that portalix handed over to the calculator: the user's
// screen and cursor come back from the snapshot files, which then go.
#pragma once

#include "platform/machine.h"

namespace portalix {

// Whether the calculator was started in portalix's place.
bool StartedByHandOver(Machine& m);

// When started by the hand-over: the user's screen from VXOVXOVX.SCR and
// the cursor from VXOVXOVX.CUR, as the closing sequence gives them back,
// then both files removed.  Started from a shell it touches no file.  A
// failure to remove is not caught.
void GiveBackUsersScreen(Machine& m);

}  // namespace portalix
