/*
 * Data is taken with read(2) directly, so a call returns with whatever has arrived instead of
 * waiting for a full buffer. A call interrupted by a signal is simply made again.
 */
#include "platform/stream_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace portalix {

// Going past the stdio buffer means that bytes an earlier stdio call left there are not returned
// here.
long ReadAvailable(std::FILE* in, char* into, std::size_t most) {
    const int fd = fileno(in);
    if (fd < 0) {
        const std::size_t got = std::fread(into, 1, most, in);
        return got == 0 && std::ferror(in) ? -1 : static_cast<long>(got);
    }
    for (;;) {
        const ssize_t got = ::read(fd, into, most);
        if (got >= 0) return static_cast<long>(got);
        if (errno != EINTR) return -1;
    }
}

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
            return traits_type::to_int_type(buffer_[0]);
        }
        if (got == 0 || errno != EINTR) return traits_type::eof();
    }
}

std::streamsize DescriptorInput::showmanyc() {
    pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
    for (;;) {
        const int ready = ::poll(&p, 1, 0);
        // A descriptor at its end also polls ready, so 1 promises only that underflow will not
        // wait.
        if (ready >= 0) return ready > 0 ? 1 : 0;
        if (errno != EINTR) return 0;
    }
}

}  // namespace portalix
