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

GlyphSet::GlyphSet() {
    for (int c = 0; c < 256; ++c) texts_[c] = standard(static_cast<uint8_t>(c));
}

std::string GlyphSet::standard(uint8_t code) const {
    return GlyphUtf8(code);
}

std::string GlyphSet::depicted(const UserGlyph& glyph) const {
    // Control characters would act on the terminal rather than show.
    const char32_t c = glyph.depicts;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        return std::string(1, glyph.plain >= 0x20 && glyph.plain < 0x7F ? glyph.plain : '?');
    return Utf8Encode(c);
}

bool GlyphSet::redefine(uint8_t code, const std::optional<UserGlyph>& glyph) {
    std::string text = glyph ? depicted(*glyph) : standard(code);
    if (text == texts_[code]) return false;
    texts_[code] = std::move(text);
    return true;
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
