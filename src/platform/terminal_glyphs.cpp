/*
 * Turns each of the 256 character codes into the bytes that draw it: UTF-8, a line-drawing
 * character between its switches, or plain ASCII. A constructor settles the mode and then fills
 * one text per code, so a later lookup is only an array read. Redefining a code replaces its
 * entry, and the standard text is worked out afresh to restore it. Appending joins neighbouring
 * line-drawing texts by looking only at the bytes already written.
 */
#include "platform/terminal_glyphs.h"

#include <array>
#include <utility>

#include "platform/cp437.h"

namespace portalix {
namespace {

// Where the characters are not UTF-8: plain ASCII likenesses of the codes.
constexpr std::string_view kAsciiLow = " oo****.#o#mfdd*><|!PS_|^v><L-^v";  // 0-31
// AsciiLikeness indexes this by position, so the first piece must stay 48 characters long and the
// second 32.
constexpr std::string_view kAsciiHigh =                                     // 128-175, 224-255
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>"
    "aBGpSsutFTOd8fen=+><||/~o..Vn2# ";

// Codes that the VT100 line-drawing set draws, by its names (single and
// double lines alike: the set has single ones only).
constexpr std::pair<uint8_t, char> kLineNames[] = {
    {0xB3, 'x'}, {0xBA, 'x'}, {0xC4, 'q'}, {0xCD, 'q'}, {0xDA, 'l'}, {0xC9, 'l'}, {0xD5, 'l'},
    {0xD6, 'l'}, {0xBF, 'k'}, {0xBB, 'k'}, {0xB8, 'k'}, {0xB7, 'k'}, {0xC0, 'm'}, {0xC8, 'm'},
    {0xD4, 'm'}, {0xD3, 'm'}, {0xD9, 'j'}, {0xBC, 'j'}, {0xBE, 'j'}, {0xBD, 'j'}, {0xC3, 't'},
    {0xCC, 't'}, {0xC6, 't'}, {0xC7, 't'}, {0xB4, 'u'}, {0xB9, 'u'}, {0xB5, 'u'}, {0xB6, 'u'},
    {0xC2, 'w'}, {0xCB, 'w'}, {0xD1, 'w'}, {0xD2, 'w'}, {0xC1, 'v'}, {0xCA, 'v'}, {0xCF, 'v'},
    {0xD0, 'v'}, {0xC5, 'n'}, {0xCE, 'n'}, {0xD8, 'n'}, {0xD7, 'n'}, {0xB0, 'a'}, {0xB1, 'a'},
    {0xB2, 'a'}, {0xDB, '0'}, {0xDC, '0'}, {0xDD, '0'}, {0xDE, '0'}, {0xDF, '0'}, {0xFE, '0'},
    {0xF8, 'f'}, {0xF1, 'g'}, {0xF2, 'z'}, {0xF3, 'y'}, {0xE3, '{'}, {0x9C, '}'}, {0xFA, '~'},
    {0xF9, '~'}, {0x07, '~'}, {0x04, '`'}, {0x1A, '+'}, {0x10, '+'}, {0x1B, ','}, {0x11, ','},
    {0x18, '-'}, {0x1E, '-'}, {0x19, '.'}, {0x1F, '.'},
};

char AsciiLikeness(uint8_t code) {
    if (code < 32) return kAsciiLow[code];
    if (code < 127) return static_cast<char>(code);
    if (code == 127) return '^';
    if (code < 176) return kAsciiHigh[code - 128];
    // Code 0xE1 is 225 and gives index 48 + 225 - 224 = 49, a 'B'.
    if (code >= 224) return kAsciiHigh[48 + code - 224];
    // 176-223: the lines and blocks.
    for (auto [c, name] : kLineNames)
        if (c == code)
            return name == 'q' ? '-' : name == 'x' ? '|' : name == 'a' || name == '0' ? '#' : '+';
    return '+';
}

}  // namespace

const std::string& GlyphUtf8(uint8_t code) {
    // Built on the first call and kept until the program ends, so the references returned stay
    // valid.
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int c = 0; c < 256; ++c) t[c] = Utf8Encode(Cp437ToUnicode(static_cast<uint8_t>(c)));
        return t;
    }();
    return table[code];
}

GlyphSet::GlyphSet() {
    for (int c = 0; c < 256; ++c) texts_[c] = standard(static_cast<uint8_t>(c));
}

GlyphSet::GlyphSet(bool unicode, const LineDrawing& lines) : unicode_(unicode) {
    // Must come before the loop, because standard() reads lines_ to choose each text.
    if (!unicode_ && lines.available()) lines_ = lines;
    for (int c = 0; c < 256; ++c) texts_[c] = standard(static_cast<uint8_t>(c));
}

std::string GlyphSet::standard(uint8_t code) const {
    if (unicode_) return GlyphUtf8(code);
    if (lines_.available()) {
        // Code 0xCD has the name 'q': with chars "x|q-" the pair at i = 2 matches and '-' is sent.
        // A name missing from chars falls through to the ASCII likeness.
        for (auto [c, name] : kLineNames) {
            if (c != code) continue;
            // acsc pairs a name with the character that draws it.
            for (size_t i = 0; i + 1 < lines_.chars.size(); i += 2)
                if (lines_.chars[i] == name) return lines_.on + lines_.chars[i + 1] + lines_.off;
        }
    }
    return std::string(1, AsciiLikeness(code));
}

void GlyphSet::append(std::string& out, const std::string& text) const {
    // One switch to the line-drawing set for a run of its characters.
    const std::string& on = lines_.on;
    const std::string& off = lines_.off;
    // The size test guards the subtraction after it, which would wrap around on a shorter out.
    // With on "<" and off ">", "<q>" followed by "<x>" becomes "<qx>".
    if (!on.empty() && text.compare(0, on.size(), on) == 0 && out.size() >= off.size() &&
        out.compare(out.size() - off.size(), off.size(), off) == 0) {
        out.resize(out.size() - off.size());
        out.append(text, on.size());
        return;
    }
    out += text;
}

std::string GlyphSet::depicted(const UserGlyph& glyph) const {
    // Control characters would act on the terminal rather than show.
    const char32_t c = glyph.depicts;
    // Surrogates and values above 10FFFF have no valid UTF-8 form, so they too fall back to the
    // plain character, or to '?' when that is not printable ASCII.
    if (!unicode_ || c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0x10FFFF ||
        (c >= 0xD800 && c < 0xE000))
        return std::string(1, glyph.plain >= 0x20 && glyph.plain < 0x7F ? glyph.plain : '?');
    return Utf8Encode(c);
}

bool GlyphSet::redefine(uint8_t code, const std::optional<UserGlyph>& glyph) {
    std::string text = glyph ? depicted(*glyph) : standard(code);
    // Compares the bytes sent, so a new glyph that depicts the same character counts as no change.
    if (text == texts_[code]) return false;
    texts_[code] = std::move(text);
    return true;
}

}  // namespace portalix
