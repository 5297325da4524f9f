/*
 * Plays three fixed tones, one after the other, through the machine.
 */
#include "toolkit/reject_sound.h"

namespace portalix {

void RejectSound(Machine& m) {
    m.tone(1000, 1);
    m.tone(1500, 2);
    m.tone(500, 1);
}

}  // namespace portalix
