// A failure of the platform, named the way DOS BASIC names its run-time
// errors ("File not found", "Illegal function call"), with the file or
// program it concerns where there is one.
#pragma once

#include <stdexcept>
#include <string>

namespace portalix {

class PlatformError : public std::runtime_error {
  public:
    explicit PlatformError(const std::string& error, const std::string& subject = "")
        : std::runtime_error(subject.empty() ? error : error + " (" + subject + ")"),
          error_(error),
          subject_(subject) {}
    const std::string& error() const { return error_; }
    const std::string& subject() const { return subject_; }

  private:
    std::string error_;
    std::string subject_;
};

// Error names used across the program.
namespace errors {
inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kPermissionDenied = "Permission denied";
inline constexpr const char* kDiskFull = "Disk full";
inline constexpr const char* kPathAccess = "Path/File access error";
inline constexpr const char* kBadFileName = "Bad file name";
inline constexpr const char* kDeviceIo = "Device I/O error";
inline constexpr const char* kIllegalFunctionCall = "Illegal function call";
inline constexpr const char* kBadFileMode = "Bad file mode";
inline constexpr const char* kFileExists = "File already exists";
// The process holds as many open files as it may: a limit of the run, not
// of the disk.
inline constexpr const char* kTooManyFiles = "Too many open files";
}  // namespace errors

}  // namespace portalix
