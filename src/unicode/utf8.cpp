/*
 * Turns characters into UTF-8 bytes and back, and counts them. Decoding always moves on by at
 * least one byte, so a caller that steps by the returned length reaches the end of any text.
 */
#include "unicode/utf8.h"

namespace portalix {

void AppendUtf8(std::string& out, char32_t c) {
    // A continuation byte: six bits of `c` from `shift` up.
    auto tail = [&](int shift) { out += static_cast<char>(0x80 | ((c >> shift) & 0x3F)); };
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        tail(0);
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        tail(6);
        tail(0);
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        tail(12);
        tail(6);
        tail(0);
    }
}

size_t Utf8SequenceLength(unsigned char lead) {
    return lead < 0x80                   ? 1
           : lead >= 0xC2 && lead < 0xE0 ? 2
           : lead >= 0xE0 && lead < 0xF0 ? 3
           : lead >= 0xF0 && lead < 0xF5 ? 4
                                         : 0;
}

Utf8Char DecodeUtf8Sequence(std::string_view text, size_t at) {
    constexpr Utf8Char kBad{kNotUtf8, 1, false};
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    const size_t length = Utf8SequenceLength(lead);
    // Subtracting from the size tells a sequence cut short by the end of the text before any byte
    // beyond it is read.
    if (length == 0 || length > text.size() - at) return kBad;
    // Drops the length bits of the lead byte: for E2 82 AC the mask is 0x0F, leaving 2, and the
    // two tails make it 0x82 and then 0x20AC.
    char32_t c = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return kBad;
        c = c << 6 | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 AF would give 0x2F, below the 0x800 that three bytes must reach, so it is refused.
    if (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return kBad;
    return {c, length, true};
}

size_t Utf8Characters(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) at += DecodeUtf8(text, at).length;
    return count;
}

}  // namespace portalix
