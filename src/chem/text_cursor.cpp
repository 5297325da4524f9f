/*
 * Decodes UTF-8 one character at a time and words characters and texts for error messages.
 * QuotedText walks its input with a TextCursor: Peek decodes without moving, and Advance steps by
 * the length Peek reports. Since that length is at least 1, malformed bytes cannot stall the walk.
 */
#include "chem/text_cursor.h"

#include <cstdio>

namespace portalix::chem {

char32_t TextCursor::Peek(size_t* length) const {
    if (length) *length = 1;
    if (AtEnd()) return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[pos_ + i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) return lead;
    // Bytes 0x80 to 0xC1 cannot start a character, so they get size 0. The mask below keeps the
    // lead's payload: E2 82 82 has size 3, starts at 2, then becomes 0x82 and 0x2082, the
    // subscript two.
    size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (size == 0 || lead > 0xF4 || pos_ + size > text_.size()) return kInvalidCharacter;
    char32_t c = lead & (0x7F >> size);
    for (size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return kInvalidCharacter;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if ((size == 3 && c < 0x800) || (size == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return kInvalidCharacter;
    // Set only on success; the failures above leave 1, so a bad byte is passed alone.
    if (length) *length = size;
    return c;
}

int ColumnAt(std::string_view text, size_t at, int firstColumn) {
    int column = firstColumn;
    // Continuation bytes add nothing, and an `at` past the end counts the whole text.
    for (size_t i = 0; i < at && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    return column;
}

std::string DescribeCharacter(char32_t c) {
    if (c == ' ') return "a space";
    if (c == '\t') return "a tab";
    if (c == kInvalidCharacter) return "a byte that is not UTF-8";
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return code;
    }
    std::string quoted = "\"";
    AppendUtf8(quoted, c);
    quoted += '"';
    return quoted;
}

std::string QuotedText(std::string_view text) {
    std::string quoted = "\"";
    TextCursor cur(text, 1);
    for (size_t shown = 0; !cur.AtEnd(); ++shown) {
        if (shown == kMaxQuotedCharacters) {
            quoted += "...";
            break;
        }
        const char32_t c = cur.Peek();
        // A genuine U+FFFD in the text decodes to the same value as a bad byte; its three bytes
        // tell them apart.
        if (c == kInvalidCharacter && text.substr(cur.Position(), 3) != "\uFFFD") {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X",
                          static_cast<unsigned>(static_cast<unsigned char>(text[cur.Position()])));
            quoted += code;
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
            quoted += DescribeCharacter(c);
        } else {
            AppendUtf8(quoted, c);
        }
        cur.Advance();
    }
    return quoted + "\"";
}

int SubscriptDigit(char32_t c) {
    return c >= 0x2080 && c <= 0x2089 ? static_cast<int>(c - 0x2080) : -1;
}

int SuperscriptDigit(char32_t c) {
    // Superscripts 1 to 3 lie in Latin-1, away from the others, so one subtraction cannot cover
    // all ten.
    switch (c) {
        case 0x2070:
            return 0;
        case 0x00B9:
            return 1;
        case 0x00B2:
            return 2;
        case 0x00B3:
            return 3;
        default:
            return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : -1;
    }
}

}  // namespace portalix::chem
