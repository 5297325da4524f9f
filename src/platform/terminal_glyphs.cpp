#include "platform/terminal_glyphs.h"

#include <array>

#include "platform/cp437.h"

namespace portalix {

const std::string& GlyphUtf8(uint8_t code) {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int c = 0; c < 256; ++c) t[c] = Utf8Encode(cp437ToUnicode(static_cast<uint8_t>(c)));
        return t;
    }();
    return table[code];
}

std::string Utf8Encode(char32_t point) {
    std::string s;
    auto tail = [&](int shift) { s += static_cast<char>(0x80 | ((point >> shift) & 0x3F)); };
    if (point < 0x80) {
        s += static_cast<char>(point);
    } else if (point < 0x800) {
        s += static_cast<char>(0xC0 | (point >> 6));
        tail(0);
    } else if (point < 0x10000) {
        s += static_cast<char>(0xE0 | (point >> 12));
        tail(6);
        tail(0);
    } else {
        s += static_cast<char>(0xF0 | (point >> 18));
        tail(12);
        tail(6);
        tail(0);
    }
    return s;
}

}  // namespace portalix
