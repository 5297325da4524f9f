#include "pxbox/item_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace portalix {

namespace {

FileText ReadAll(std::istream& in, std::string text = {}) {
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad()) return {false, std::strerror(errno != 0 ? errno : EIO)};
    return {true, std::move(text)};
}

}  // namespace

FileText ReadItemFile(const std::string& name) {
    errno = 0;
    if (name == "-") return ReadAll(std::cin);
    std::ifstream file(name, std::ios::binary);
    if (!file) return {false, std::strerror(errno != 0 ? errno : ENOENT)};
    // A file of known size is read into a text of that size: a long list
    // is then held once, not once and a half as a growing text would be.
    std::string text;
    if (file.seekg(0, std::ios::end)) {
        const std::streamoff size = file.tellg();
        if (size > 0) text.reserve(static_cast<size_t>(size));
    }
    file.clear();
    file.seekg(0);
    return ReadAll(file, std::move(text));
}

}  // namespace portalix
