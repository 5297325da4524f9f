/*
 * Converts text between UTF-8 and code page 437, one character at a time. Incoming text passes
 * through a strict decoder that reports malformed bytes as length 0; each turn of the loop then
 * writes exactly one screen character: a blank, the code found or a question mark. The way back
 * copies ASCII as it is and looks up only the upper half.
 */
#include "pxbox/argument_text.h"

#include "platform/cp437.h"
#include "unicode/utf8.h"

namespace portalix {

namespace {

// The character starting at `i` and its length in bytes, or length 0 when
// the bytes there are not well-formed UTF-8.
struct Decoded {
    char32_t c = 0;
    size_t length = 0;
};

Decoded DecodeAt(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t c = 0, least = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, c = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, c = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, c = lead & 0x07, least = 0x10000;
    else
        return {};
    if (i + length > s.size()) return {};
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return {};
        c = c << 6 | (next & 0x3F);
    }
    // `least` refuses overlong forms: C0 AF decodes to 2Fh, which is below 80h. Surrogates and
    // values past 10FFFFh are refused as well.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, length};
}

}  // namespace

std::string ScreenTextUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80)
            utf8 += c;
        else
            AppendUtf8(utf8, Cp437ToUnicode(code));
    }
    return utf8;
}

std::string ArgumentText(std::string_view utf8) {
    std::string text;
    for (size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeAt(utf8, i);
        if (d.length == 0) {
            text += '?';
            ++i;
            continue;
        }
        i += d.length;
        if (d.c < 32 || d.c == 127 || (d.c >= 0x80 && d.c < 0xA0)) {
            text += ' ';
        } else if (auto code = UnicodeToCp437(d.c)) {
            text += static_cast<char>(*code);
        } else {
            text += '?';
        }
    }
    return text;
}

}  // namespace portalix
