#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace portalix {
namespace {

std::string errorName(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return errors::kFileNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return errors::kPermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return errors::kDiskFull;
        case EISDIR:
            return errors::kPathAccess;
        case ENAMETOOLONG:
            return errors::kBadFileName;
        default:
            return errors::kDeviceIo;
    }
}

[[noreturn]] void fail(int err, const std::string& name) {
    throw PlatformError(errorName(err), name);
}

}  // namespace

DosFiles::DosFiles(std::string directory) : directory_(std::move(directory)) {}

DosFiles::~DosFiles() {
    for (auto& [ch, f] : open_) ::close(f.fd);
}

std::string DosFiles::pathOf(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        throw PlatformError(errors::kBadFileName, name);
    return directory_ + "/" + name;
}

void DosFiles::check(FileOp op, const std::string& name) const {
    if (fault)
        if (auto e = fault(op, name)) throw PlatformError(*e, name);
}

const DosFiles::Open& DosFiles::channel(int ch) const {
    auto it = open_.find(ch);
    if (it == open_.end()) throw PlatformError(errors::kBadFileMode);
    return it->second;
}

int DosFiles::open(const std::string& name, OpenMode mode) {
    std::string path = pathOf(name);
    check(FileOp::Open, name);
    int flags = mode == OpenMode::Input    ? O_RDONLY
                : mode == OpenMode::Output ? O_WRONLY | O_CREAT | O_TRUNC
                                           : O_RDWR | O_CREAT;
    int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && mode == OpenMode::Binary && (errno == EACCES || errno == EROFS))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);  // reading is all it needs
    if (fd < 0) fail(errno, name);
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw PlatformError(errors::kPathAccess, name);
    }
    int ch = next_++;
    open_[ch] = Open{fd, name};
    return ch;
}

std::size_t DosFiles::read(int ch, void* buffer, std::size_t n) {
    const Open& f = channel(ch);
    check(FileOp::Read, f.name);
    std::size_t done = 0;
    while (done < n) {
        ssize_t got = ::read(f.fd, static_cast<char*>(buffer) + done, n - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(errno, f.name);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void DosFiles::write(int ch, const void* data, std::size_t n) {
    const Open& f = channel(ch);
    check(FileOp::Write, f.name);
    std::size_t done = 0;
    while (done < n) {
        ssize_t put = ::write(f.fd, static_cast<const char*>(data) + done, n - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) fail(errno, f.name);
        done += static_cast<std::size_t>(put);
    }
}

void DosFiles::close(int ch) {
    Open f = channel(ch);
    open_.erase(ch);
    int err = ::close(f.fd) != 0 && errno != EINTR ? errno : 0;
    check(FileOp::Close, f.name);
    if (err != 0) fail(err, f.name);
}

void DosFiles::remove(const std::string& name) {
    std::string path = pathOf(name);
    check(FileOp::Remove, name);
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw PlatformError(errors::kPathAccess, name);
    if (::unlink(path.c_str()) != 0) fail(errno, name);
}

void DosFiles::writeWhole(const std::string& name, const std::string& bytes) {
    std::string path = pathOf(name);
    check(FileOp::WriteWhole, name);
    // Written beside the target under a temporary name, then renamed into
    // place: the rename is atomic, so readers see all of it or nothing.
    std::string temp = directory_ + "/." + name + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) fail(errno, name);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            fail(err, name);
        }
        done += static_cast<std::size_t>(put);
    }
    int err = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        fail(err, name);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        fail(err, name);
    }
}

}  // namespace portalix
