#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace portalix {
namespace {

std::string ErrorName(int err) {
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
        case ELOOP:  // a link where a file is written
        case ENXIO:  // a pipe or device with nobody at the other end
            return errors::kPathAccess;
        case ENAMETOOLONG:
            return errors::kBadFileName;
        default:
            return errors::kDeviceIo;
    }
}

[[noreturn]] void Fail(int err, const std::string& name) {
    throw PlatformError(ErrorName(err), name);
}

// The mode bits decide for everyone: root, whom the system lets write
// anywhere, is held to them too, so that what nobody may write (a
// read-only file, a directory without write permission) root does not
// write either.  For anyone else the system's own checks are stricter.
bool AnyoneMayWrite(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

void CheckDirectoryWritable(const std::string& directory, const std::string& name) {
    struct stat st {};
    if (::stat(directory.c_str(), &st) == 0 && !AnyoneMayWrite(st))
        throw PlatformError(errors::kPermissionDenied, name);
}

// Whether `path` may be written as a file: never through a link or into a
// directory, never over a read-only file, and a new name only in a
// directory that may be written.
void CheckWritable(const std::string& directory, const std::string& path, const std::string& name) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        CheckDirectoryWritable(directory, name);
        return;
    }
    if (S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode)) throw PlatformError(errors::kPathAccess, name);
    if (!AnyoneMayWrite(st)) throw PlatformError(errors::kPermissionDenied, name);
}

// Opens for writing without following a link at the last step and without
// waiting on a pipe; anything but a plain file is refused.
int OpenForWriting(const std::string& path, const std::string& name, int flags) {
    int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return fd;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw PlatformError(errors::kPathAccess, name);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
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
    int fd = -1;
    if (mode == OpenMode::Output) {
        CheckWritable(directory_, path, name);
        fd = OpenForWriting(path, name, O_WRONLY | O_CREAT | O_TRUNC);
    } else if (mode == OpenMode::Binary) {
        // Only reading is asked of it where it may not be written.
        bool writable = true;
        try {
            CheckWritable(directory_, path, name);
        } catch (const PlatformError&) {
            writable = false;
        }
        if (writable) fd = OpenForWriting(path, name, O_RDWR | O_CREAT);
        if (!writable || (fd < 0 && (errno == EACCES || errno == EROFS || errno == ELOOP)))
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } else {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    }
    if (fd < 0) Fail(errno, name);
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
        if (got < 0) Fail(errno, f.name);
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
        if (put < 0) Fail(errno, f.name);
        done += static_cast<std::size_t>(put);
    }
}

void DosFiles::close(int ch) {
    Open f = channel(ch);
    open_.erase(ch);
    int err = ::close(f.fd) != 0 && errno != EINTR ? errno : 0;
    check(FileOp::Close, f.name);
    if (err != 0) Fail(err, f.name);
}

void DosFiles::remove(const std::string& name) {
    std::string path = pathOf(name);
    check(FileOp::Remove, name);
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw PlatformError(errors::kPathAccess, name);
        // A link goes, not what it points to; a read-only file stays.
        if (!S_ISLNK(st.st_mode) && !AnyoneMayWrite(st))
            throw PlatformError(errors::kPermissionDenied, name);
        CheckDirectoryWritable(directory_, name);
    }
    if (::unlink(path.c_str()) != 0) Fail(errno, name);
}

void DosFiles::writeWhole(const std::string& name, const std::string& bytes) {
    std::string path = pathOf(name);
    check(FileOp::WriteWhole, name);
    CheckWritable(directory_, path, name);
    // Written beside the target under a temporary name, then renamed into
    // place: the rename is atomic, so readers see all of it or nothing.
    // The temporary file is made new: whatever a killed run (or anyone)
    // left under its name is removed first, a link as a link.
    std::string temp = directory_ + "/." + name + ".tmp";
    int fd = OpenForWriting(temp, name, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
        fd = OpenForWriting(temp, name, O_WRONLY | O_CREAT | O_EXCL);
    if (fd < 0) Fail(errno, name);
    auto abandon = [&](int err) {
        ::unlink(temp.c_str());
        Fail(err, name);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            int err = errno;
            ::close(fd);
            abandon(err);
        }
        done += static_cast<std::size_t>(put);
    }
    int err = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) abandon(err);
    try {
        check(FileOp::Rename, name);
    } catch (const PlatformError&) {
        ::unlink(temp.c_str());
        throw;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) abandon(errno);
}

}  // namespace portalix
