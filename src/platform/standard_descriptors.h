// Standard input, output and error as a program must find them before it
// opens anything: a descriptor left closed by whoever started it would be
// taken by the next file opened (the terminal, say), and what was meant
// for standard output would go there.
#pragma once

namespace portalix {

// Puts /dev/null on each of descriptors 0-2 that is closed, opened the
// other way round (input for writing only, outputs for reading only) so
// that using it fails as using the closed one would have: an answer
// written to a closed output is still an answer not written.  False when
// /dev/null cannot be opened; the descriptors are then left as they were.
bool OpenStandardDescriptors();

}  // namespace portalix
