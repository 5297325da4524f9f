// The three tones the toolkit plays for a key or a click without effect,
// in the background: the keys after it are taken at once, and a burst of
// keys without effect sounds once.
#pragma once

#include "platform/machine.h"

namespace portalix {

void RejectSound(Machine& m);

}  // namespace portalix
