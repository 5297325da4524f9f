// A file followed by its name, for a wait that ends when it changes: the
// kernel (inotify) tells of writes to the file, of its name being moved
// away, removed or taken by another file, and of a file coming back under
// the name.  Where it cannot tell all of that (no inotify, no watches left,
// a directory that cannot be watched) the waiter looks again every
// kFileRecheckSeconds instead.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>

#include "platform/machine.h"

namespace portalix {

inline constexpr double kFileRecheckSeconds = 0.5;

class FileWatch {
  public:
    // Knows the file as it is now: the first news is of what happens next.
    explicit FileWatch(std::string path);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    const std::string& path() const { return path_; }
    // Readable when the kernel has told something; -1 without inotify.
    int fd() const { return fd_; }
    // Whether a waiter must look again now and then: a change may come untold.
    bool timed() const;
    // Takes what the kernel has told; true when it concerns the file.
    bool drain();
    // What became of the file since the last news (or since the watch began).
    FileNews take();

  private:
    struct Seen {
        bool there = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{}, changed{};
    };
    Seen look() const;
    // Moves the file's watch to the file the name now stands for: true
    // when a new watch began.
    bool watchFile(const Seen& now);

    std::string path_, directory_, name_;
    int fd_ = -1;
    int fileWatch_ = -1, directoryWatch_ = -1;
    dev_t watchedDevice_ = 0;
    ino_t watchedInode_ = 0;
    Seen seen_;
    bool told_ = false;  // the kernel told of a change not yet taken
};

}  // namespace portalix
