// Shared fixtures: a scratch directory and a simulated machine on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/platform_error.h"
#include "platform/sim_machine.h"

namespace portalix::test {

// The error a platform operation stops with, and the file or program it
// names in `subject`; "" when the operation succeeds.
inline std::string ErrorOf(const std::function<void()>& operation, std::string* subject = nullptr) {
    try {
        operation();
    } catch (const PlatformError& e) {
        if (subject) *subject = e.subject();
        return e.error();
    }
    return "";
}

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "portalix-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }

  private:
    std::string path_;
};

}  // namespace portalix::test
