// Reading a stream as its data comes: what is there, up to a limit, waiting
// only while nothing is.  A terminal gives each line as it is typed, a pipe
// or a file a buffer full, so a filter can answer line by line and still
// read large pieces.
#pragma once

#include <cstddef>
#include <cstdio>

namespace portalix {

// Bytes read into `into` (at most `most`); 0 at the end; -1 on an error.
// Streams without a descriptor (in memory) are read with fread.
long ReadAvailable(std::FILE* in, char* into, std::size_t most);

}  // namespace portalix
