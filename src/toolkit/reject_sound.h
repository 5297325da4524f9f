// The three tones the toolkit plays for a key or a click without effect.
#pragma once

#include "platform/machine.h"

namespace portalix {

void RejectSound(Machine& m);

}  // namespace portalix
