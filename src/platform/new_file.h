// A file made new under a name not taken, for a picture or answer the
// user names: a file, a link or anything else at the name is never
// written into, followed or replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace portalix {

struct NewFileError {
    bool taken = false;  // something stands at the name, left as it was
    std::string message;
};

// None when `bytes` are all on disk at `path`; otherwise what went wrong,
// and nothing of ours is left at the name.
std::optional<NewFileError> WriteNewFile(const std::string& path, std::string_view bytes);

}  // namespace portalix
