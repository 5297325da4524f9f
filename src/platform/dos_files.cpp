#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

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
        case ELOOP:   // a link where a file is written
        case ENXIO:   // a pipe or device with nobody at the other end
        case EEXIST:  // a name taken between its removal and the new file
            return errors::kPathAccess;
        case ENAMETOOLONG:
            return errors::kBadFileName;
        case EMFILE:
        case ENFILE:
            return errors::kTooManyFiles;
        default:
            return errors::kDeviceIo;
    }
}

[[noreturn]] void Fail(int err, const std::string& name) {
    throw PlatformError(ErrorName(err), name);
}

// While a file is written, a write past the file size limit (ulimit -f)
// fails as a full disk does, instead of ending the program by SIGXFSZ
// with half a file left behind.
class FileSizeLimitAsFullDisk {
  public:
    FileSizeLimitAsFullDisk() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &previous_);
    }
    ~FileSizeLimitAsFullDisk() { sigaction(SIGXFSZ, &previous_, nullptr); }
    FileSizeLimitAsFullDisk(const FileSizeLimitAsFullDisk&) = delete;
    FileSizeLimitAsFullDisk& operator=(const FileSizeLimitAsFullDisk&) = delete;

  private:
    struct sigaction previous_ {};
};

// The mode bits decide for everyone: root, whom the system lets write
// anywhere, is held to them too, so that what nobody may write (a
// read-only file, a directory without write permission) root does not
// write either.  For anyone else the system's own checks are stricter.
bool AnyoneMayWrite(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Whether the user may write the plain file at `path`: the mode bits
// (for root too), and for anyone else the system's own answer for the
// effective IDs, so that a file of root's or another user's standing in
// the user's directory is neither replaced nor deleted, though the
// directory would let the name go.
bool UserMayWrite(const std::string& path, const struct stat& st) {
    return AnyoneMayWrite(st) &&
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

bool DirectoryMayBeWritten(const std::string& directory) {
    struct stat st {};
    return ::stat(directory.c_str(), &st) != 0 || AnyoneMayWrite(st);
}

void CheckDirectoryWritable(const std::string& directory, const std::string& name) {
    if (!DirectoryMayBeWritten(directory)) throw PlatformError(errors::kPermissionDenied, name);
}

// What stands at `path`, not following a link: nothing (false), or a
// plain file (true, with its status in `st`).  Anything else at one of our
// names, a link, a directory, a pipe or a device, is refused before it is
// opened, so that nothing waits on it or reads through it.
bool PlainFileAt(const std::string& path, const std::string& name, struct stat& st) {
    if (lstat(path.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) throw PlatformError(errors::kPathAccess, name);
    return true;
}

// Whether the file at `path` may be replaced: a plain file that is not
// read-only, or a new name in a directory that may be written.  Replacing
// takes the name away, so the directory must be writable either way.
void CheckReplaceable(const std::string& directory, const std::string& path,
                      const std::string& name) {
    struct stat st {};
    if (PlainFileAt(path, name, st) && !UserMayWrite(path, st))
        throw PlatformError(errors::kPermissionDenied, name);
    CheckDirectoryWritable(directory, name);
}

// Opens a plain file: never through a link at the last step and without
// waiting on a pipe; what turns out not to be a plain file is refused.
// Returns -1 with errno set where the system refuses.
int OpenPlain(const std::string& path, const std::string& name, int flags) {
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
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool DosFiles::lockDirectory() {
    if (lockFd_ >= 0) return true;
    int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    // Out of descriptors, the run could not keep what it opens either.
    if (fd < 0 && (errno == EMFILE || errno == ENFILE))
        Fail(errno, directory_ == "." ? "the current directory" : directory_);
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        return true;
    }
    bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return !taken;
}

void DosFiles::passLockOn(bool pass) {
    if (lockFd_ >= 0) fcntl(lockFd_, F_SETFD, pass ? 0 : FD_CLOEXEC);
}

bool DosFiles::passesLockOn() const {
    return lockFd_ >= 0 && (fcntl(lockFd_, F_GETFD) & FD_CLOEXEC) == 0;
}

bool DosFiles::directoryWritable() const {
    return DirectoryMayBeWritten(directory_) &&
           faccessat(AT_FDCWD, directory_.c_str(), W_OK, AT_EACCESS) == 0;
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
    struct stat st {};
    int fd = -1;
    if (mode == OpenMode::Output) {
        CheckReplaceable(directory_, path, name);
        fd = createNew(path, name);
    } else if (mode == OpenMode::New) {
        CheckDirectoryWritable(directory_, name);
        check(FileOp::SystemOpen, name);
        fd = OpenPlain(path, name, O_WRONLY | O_CREAT | O_EXCL);
        if (fd < 0 && errno == EEXIST) throw PlatformError(errors::kFileExists, name);
    } else if (mode == OpenMode::Binary) {
        bool exists = PlainFileAt(path, name, st);
        // Only reading is asked of it where it may not be written.
        bool writable = exists ? UserMayWrite(path, st) : DirectoryMayBeWritten(directory_);
        check(FileOp::SystemOpen, name);
        if (writable) fd = OpenPlain(path, name, exists ? O_RDWR : O_RDWR | O_CREAT | O_EXCL);
        if (!writable || (fd < 0 && (errno == EACCES || errno == EROFS)))
            fd = OpenPlain(path, name, O_RDONLY);
    } else {
        PlainFileAt(path, name, st);
        check(FileOp::SystemOpen, name);
        fd = OpenPlain(path, name, O_RDONLY);
    }
    if (fd < 0) Fail(errno, name);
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
    FileSizeLimitAsFullDisk limit;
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
        // A link goes, not what it points to; a file the user may not
        // write stays, as rm asks before it removes one.
        if (!S_ISLNK(st.st_mode) && !UserMayWrite(path, st))
            throw PlatformError(errors::kPermissionDenied, name);
        CheckDirectoryWritable(directory_, name);
    }
    if (::unlink(path.c_str()) != 0) Fail(errno, name);
}

bool DosFiles::discard(const std::string& name) noexcept {
    try {
        remove(name);
        return true;
    } catch (...) {
        return false;
    }
}

// Never writes into a file that stands at the name, whoever planted it
// there (a killed run, or a hard link to someone's file elsewhere, whose
// other names keep their data): the name goes, and the file is made new.
int DosFiles::createNew(const std::string& path, const std::string& name) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, name);
    check(FileOp::SystemOpen, name);
    return OpenPlain(path, name, O_WRONLY | O_CREAT | O_EXCL);
}

void DosFiles::writeWhole(const std::string& name, const std::string& bytes) {
    std::string path = pathOf(name);
    check(FileOp::WriteWhole, name);
    CheckReplaceable(directory_, path, name);
    // Written beside the target under a temporary name, then renamed into
    // place: the rename is atomic, so readers see all of it or nothing, and
    // it replaces the name, never what a file of that name holds.
    std::string temp = directory_ + "/." + name + ".tmp";
    int fd = createNew(temp, name);
    if (fd < 0) Fail(errno, name);
    auto abandon = [&](int err) {
        ::unlink(temp.c_str());
        Fail(err, name);
    };
    FileSizeLimitAsFullDisk limit;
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
