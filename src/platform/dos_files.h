// DOS file services over a directory: open, read, write, close and delete
// by bare 8.3 name, and a lock on the directory for the run.  Every
// failure throws PlatformError naming the file.  Writing goes by the mode
// bits for every user, root included: a file the user may not write (a
// read-only one, or another user's) is neither overwritten nor deleted, a
// directory without write permission gets no new file.  Only plain files are opened: a symbolic
// link, a pipe, a device or a directory at a name is refused, for reading as for writing, and never
// waited on.  A file is never written into where it stands: it is made new under its name.  Both
// machines use it; tests point it at a scratch directory and may inject failures.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/platform_error.h"

namespace portalix {

enum class OpenMode {
    Input,   // read an existing file
    Output,  // create anew: a file at the name is removed first, never written into
    Binary,  // read and write; a missing file is created empty
    New,     // create a file under a name not taken: a name taken fails, "File already exists"
};

// Rename: in writeWhole, once the whole text is on disk under the
// temporary name and before it takes the file's own name.  SystemOpen: in
// open and writeWhole, once the name has been checked (and a file to be
// made new removed), just before the system opens or creates it; what a
// test plants there stands where an attacker's file would in that gap.
enum class FileOp { Open, Read, Write, Close, Remove, WriteWhole, Rename, SystemOpen };

class DosFiles {
  public:
    explicit DosFiles(std::string directory = ".");
    ~DosFiles();
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    const std::string& directory() const { return directory_; }

    // Returns the channel of the opened file.
    int open(const std::string& name, OpenMode mode);
    // Reads up to n bytes; fewer at the end of the file.
    std::size_t read(int channel, void* buffer, std::size_t n);
    void write(int channel, const void* data, std::size_t n);
    void close(int channel);
    void remove(const std::string& name);
    // Removes a file this run made, on the way out of a failure, where
    // that can be done; false where it stays.  Never throws: the failure
    // on the way is the one to report.
    bool discard(const std::string& name) noexcept;
    // Writes a whole file so that it appears complete or not at all (a kill
    // or a full disk part way leaves no truncated file behind).
    void writeWhole(const std::string& name, const std::string& bytes);
    // Whether the user may make files in the directory (a full disk aside).
    bool directoryWritable() const;
    // The path of a bare name in the directory.
    std::string pathOf(const std::string& name) const;

    // An advisory lock on the directory itself, held until this object
    // goes, so that two runs never share the files of one directory.
    // False only when another holds it; where the directory cannot be
    // locked at all (no such service there) it counts as taken.
    bool lockDirectory();
    bool holdsLock() const { return lockFd_ >= 0; }
    // Whether the lock stays with a program started in place of this one
    // (the descriptor kept open across exec); by default it does not, and
    // programs run beside this one never get it.
    void passLockOn(bool pass);
    bool passesLockOn() const;

    // Test hook: called before every operation; a returned error name makes
    // that operation fail with it.
    std::function<std::optional<std::string>(FileOp op, const std::string& name)> fault;

  private:
    struct Open {
        int fd;
        std::string name;
    };
    void check(FileOp op, const std::string& name) const;
    const Open& channel(int channel) const;
    int createNew(const std::string& path, const std::string& name);

    std::string directory_;
    std::map<int, Open> open_;
    int next_ = 1;
    int lockFd_ = -1;
};

}  // namespace portalix
