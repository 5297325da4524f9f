/*
 * Creates a file, writes all the bytes to it, and removes it again if writing or closing fails.
 */
#include "platform/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace portalix {

std::optional<NewFileError> WriteNewFile(const std::string& path, std::string_view bytes) {
    // O_EXCL makes the test and the creation one step, so a name already in use fails with EEXIST.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST
                   ? NewFileError{true, "a file of that name exists; it is left as it is"}
                   : NewFileError{false, std::strerror(errno)};
    size_t done = 0;
    int failed = 0;
    while (done < bytes.size() && failed == 0) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        // A write that returns zero sets no errno, so EIO ends the loop.
        if (put <= 0)
            failed = put < 0 ? errno : EIO;
        else
            done += static_cast<size_t>(put);
    }
    // An earlier write error is kept over one from close.
    if (::close(fd) != 0 && failed == 0 && errno != EINTR) failed = errno;
    if (failed == 0) return std::nullopt;
    // The file is ours, made just now: a part written goes.
    ::unlink(path.c_str());
    return NewFileError{false, std::strerror(failed)};
}

}  // namespace portalix
