#include "platform/file_watch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace portalix {

namespace {

// Written to or cut short, its attributes or links changed (a rename over
// it or a removal), closed after writing, moved away, removed.
constexpr uint32_t kFileEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;
// Names coming and going in its directory: for a file back under the name.
constexpr uint32_t kDirectoryEvents =
    IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ONLYDIR;

// File systems whose files change on other machines, which the kernel
// here never hears of: NFS, SMB, CIFS, SMB2, FUSE, 9P, AFS, Ceph.
constexpr int64_t kRemoteFileSystems[] = {0x6969,     0x517B,     0xFF534D42, 0xFE534D42,
                                          0x65735546, 0x01021997, 0x5346414F, 0x00C36400};

bool Remote(const std::string& directory) {
    struct statfs fs {};
    if (statfs(directory.c_str(), &fs) != 0) return false;
    const auto type = static_cast<int64_t>(static_cast<uint32_t>(fs.f_type));
    return std::find(std::begin(kRemoteFileSystems), std::end(kRemoteFileSystems), type) !=
           std::end(kRemoteFileSystems);
}

bool Same(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

FileWatch::FileWatch(std::string path) : path_(std::move(path)) {
    const std::filesystem::path p(path_);
    directory_ = p.has_parent_path() ? p.parent_path().string() : ".";
    name_ = p.filename().string();
    if (!Remote(directory_)) fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) directoryWatch_ = inotify_add_watch(fd_, directory_.c_str(), kDirectoryEvents);
    seen_ = look();
    if (watchFile(seen_)) seen_ = look();
}

FileWatch::~FileWatch() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileWatch::timed() const {
    return fd_ < 0 || directoryWatch_ < 0 || (seen_.there && fileWatch_ < 0);
}

FileWatch::Seen FileWatch::look() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

bool FileWatch::watchFile(const Seen& now) {
    if (fd_ < 0) return false;
    if (fileWatch_ >= 0 && now.there && now.device == watchedDevice_ && now.inode == watchedInode_)
        return false;
    if (fileWatch_ >= 0) inotify_rm_watch(fd_, fileWatch_);  // gone already with its file, maybe
    fileWatch_ = -1;
    if (!now.there) return false;
    fileWatch_ = inotify_add_watch(fd_, path_.c_str(), kFileEvents);
    watchedDevice_ = now.device;
    watchedInode_ = now.inode;
    return fileWatch_ >= 0;
}

bool FileWatch::drain() {
    if (fd_ < 0) return false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            inotify_event e{};
            std::copy_n(buffer + at, sizeof e, reinterpret_cast<char*>(&e));
            const char* name = buffer + at + sizeof e;
            at += static_cast<ssize_t>(sizeof e + e.len);
            if (e.mask & IN_Q_OVERFLOW) {
                told_ = true;  // events were lost: look
            } else if (e.wd == fileWatch_) {
                told_ = true;
                if (e.mask & IN_IGNORED) fileWatch_ = -1;
            } else if (e.wd == directoryWatch_) {
                if (e.mask & IN_IGNORED) directoryWatch_ = -1;
                // Other files of the directory are not ours.
                if ((e.mask & IN_IGNORED) || (e.len > 0 && name_ == name)) told_ = true;
            }
        }
    }
    return told_;
}

FileNews FileWatch::take() {
    drain();
    Seen now = look();
    // A file newly watched may have changed before its watch began.
    if (watchFile(now)) now = look();
    FileNews news = FileNews::None;
    if (!now.there)
        news = seen_.there ? FileNews::Gone : FileNews::None;
    else if (!seen_.there || now.device != seen_.device || now.inode != seen_.inode)
        news = FileNews::Replaced;
    else if (told_ || now.size != seen_.size || !Same(now.modified, seen_.modified) ||
             !Same(now.changed, seen_.changed))
        news = FileNews::Changed;
    told_ = false;
    seen_ = now;
    return news;
}

}  // namespace portalix
