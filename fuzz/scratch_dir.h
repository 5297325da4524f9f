// A scratch directory for the file-reading fuzz targets: made once per
// process, removed at its end, holding the fuzz input as the file under test.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace portalix::fuzz {

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "portalix-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    void write(const std::string& name, const uint8_t* data, size_t size) const {
        std::ofstream(path_ + "/" + name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    void remove(const std::string& name) const {
        std::error_code ec;
        std::filesystem::remove(path_ + "/" + name, ec);
    }

  private:
    std::string path_;
};

}  // namespace portalix::fuzz
