// Unicode characters written as UTF-8: the one encoder of the tree, under
// the platform (terminal output) and the chemistry engine (its texts) alike.
#pragma once

#include <string>

namespace portalix {

// Appends `c` to `out` as UTF-8: one to four bytes by its size.
void AppendUtf8(std::string& out, char32_t c);

inline std::string Utf8Encode(char32_t c) {
    std::string s;
    AppendUtf8(s, c);
    return s;
}

}  // namespace portalix
