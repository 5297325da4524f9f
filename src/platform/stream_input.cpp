/*
 * Reads straight from the stream's descriptor, so a call returns with what one read delivers
 * instead of waiting until the whole buffer is full.
 */
#include "platform/stream_input.h"

#include <unistd.h>

#include <cerrno>

namespace portalix {

long ReadAvailable(std::FILE* in, char* into, std::size_t most) {
    const int fd = fileno(in);
    if (fd < 0) {
        const std::size_t got = std::fread(into, 1, most, in);
        return got == 0 && std::ferror(in) ? -1 : static_cast<long>(got);
    }
    for (;;) {
        const ssize_t got = ::read(fd, into, most);
        if (got >= 0) return static_cast<long>(got);
        // A signal that interrupts the read before any byte arrived is no error: the read is tried
        // again.
        if (errno != EINTR) return -1;
    }
}

}  // namespace portalix
