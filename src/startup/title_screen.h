// The animated title screen: background, growing title window, banner
// bands, the feature list and the walk of blinking key phrases.
#pragma once

#include "platform/machine.h"

namespace portalix {

// Leaves the result of its last wait in KeyCode: Enter or Esc in any wait
// end it at once; only the final wait can give Ctrl+L or another key.
void RunTitleScreen(Machine& m);

// Fills ReleaseLine with the release text and the rights notice.
void BuildReleaseLine();

}  // namespace portalix
