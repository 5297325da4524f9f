// One open file of the DOS file services, closed on the way out when an
// error cuts the work short.  The ordinary path closes it explicitly, so a
// failing close is reported there.
#pragma once

#include <cstddef>
#include <string>

#include "platform/dos_files.h"

namespace portalix {

class FileChannel {
  public:
    FileChannel(DosFiles& files, const std::string& name, OpenMode mode)
        : files_(files), channel_(files.open(name, mode)) {}
    ~FileChannel() {
        if (channel_ == 0) return;
        try {
            files_.close(channel_);
        } catch (const PlatformError&) {
            // Already on an error path: the first error is the one to report.
        }
    }
    FileChannel(const FileChannel&) = delete;
    FileChannel& operator=(const FileChannel&) = delete;

    std::size_t read(void* buffer, std::size_t n) { return files_.read(channel_, buffer, n); }
    void close() {
        int ch = channel_;
        channel_ = 0;
        files_.close(ch);
    }

  private:
    DosFiles& files_;
    int channel_;
};

}  // namespace portalix
