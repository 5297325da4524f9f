#include "toolkit/reject_sound.h"

namespace portalix {

// Queued, so that a key refused never holds up the keys after it (a paste
// of junk, a held key); one asked while the last still sounds is not
// played, so that a burst of refused keys sounds once.
void RejectSound(Machine& m) {
    if (m.sounding()) return;
    m.queueTone(1000, 1);
    m.queueTone(1500, 2);
    m.queueTone(500, 1);
}

}  // namespace portalix
