// DOS file services over a directory: open, read, write, close and delete
// by bare 8.3 name.  Every failure throws PlatformError naming the file.
// Writing goes by the mode bits for every user, root included: a read-only
// file is neither overwritten nor deleted, a directory without write
// permission gets no new file.  Nothing is written through a symbolic link.
// Both machines use it; tests point it at a scratch directory and may
// inject failures.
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
    Output,  // create, or truncate an existing file
    Binary,  // read and write; a missing file is created empty
};

// Rename: in writeWhole, once the whole text is on disk under the
// temporary name and before it takes the file's own name.
enum class FileOp { Open, Read, Write, Close, Remove, WriteWhole, Rename };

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
    // Writes a whole file so that it appears complete or not at all (a kill
    // or a full disk part way leaves no truncated file behind).
    void writeWhole(const std::string& name, const std::string& bytes);
    // The path of a bare name in the directory.
    std::string pathOf(const std::string& name) const;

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

    std::string directory_;
    std::map<int, Open> open_;
    int next_ = 1;
};

}  // namespace portalix
