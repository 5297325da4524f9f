// Unicode characters in UTF-8: the one encoder and the one decoder of the
// tree, under the platform (terminal output) and the chemistry engine, the
// command line and the toolkit alike, so that every reader and every
// counter of columns takes the same bytes for the same characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace portalix {

// Appends `c` to `out` as UTF-8: one to four bytes by its size.
void AppendUtf8(std::string& out, char32_t c);

inline std::string Utf8Encode(char32_t c) {
    std::string s;
    AppendUtf8(s, c);
    return s;
}

// What a byte that begins no well-formed character reads as.
inline constexpr char32_t kNotUtf8 = 0xFFFD;

// One character read from UTF-8 text.  A byte that starts no well-formed
// sequence (a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate, a value past U+10FFFF) is one character of its own:
// code kNotUtf8, length 1, not well formed; so no input stops a reader and
// every reader counts the same characters.
struct Utf8Char {
    char32_t code = 0;
    size_t length = 1;  // bytes, 1 to 4
    bool wellFormed = true;
};

// The bytes of the sequence a byte starts (1 to 4), or 0 for a byte that
// starts none (a continuation byte, C0, C1, F5 to FF).
size_t Utf8SequenceLength(unsigned char lead);

// The sequence of two or more bytes (or the bad byte) at `text[at]`.
Utf8Char DecodeUtf8Sequence(std::string_view text, size_t at);

// The character at `text[at]`, `at` < text.size().  ASCII is read inline:
// it is nearly all of what is typed.
inline Utf8Char DecodeUtf8(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1, true};
    return DecodeUtf8Sequence(text, at);
}

// The characters of `text` as DecodeUtf8 reads them: the columns
// they take where each takes one (subscripts and superscripts do).
size_t Utf8Characters(std::string_view text);

// Control characters: C0 (below U+0020), DEL and C1 (U+0080 to U+009F).
// Some terminals take each as a command, so user text never reaches them
// with one in it.
inline bool IsControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace portalix
