/*
 * Decodes UTF-8 one character at a time, to give columns for error messages and to put user text
 * into them in readable form. The cursor's Advance relies on the length Peek reports, and
 * QuotedText walks with such a cursor while decoding the characters itself.
 */
#include "chem/text_cursor.h"

#include <cstdio>

namespace portalix::chem {

char32_t TextCursor::Peek(size_t* length) const {
    // Set before the end test, so a caller gets a length of 1 even at the end.
    if (length) *length = 1;
    if (AtEnd()) return 0;
    const Utf8Char c = DecodeUtf8(text_, pos_);
    if (length) *length = c.length;
    return c.code;
}

int ColumnAt(std::string_view text, size_t at, int firstColumn) {
    return firstColumn + static_cast<int>(Utf8Characters(text.substr(0, at)));
}

std::string DescribeCharacter(char32_t c) {
    if (c == ' ') return "a space";
    if (c == '\t') return "a tab";
    if (c == kInvalidCharacter) return "a byte that is not UTF-8";
    if (IsControlCharacter(c)) {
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
        // Tested with text still left, so exactly 40 characters are shown without dots and a 41st
        // brings them.
        if (shown == kMaxQuotedCharacters) {
            quoted += "...";
            break;
        }
        // Decoded here and not through Peek, whose code alone cannot tell a bad byte from a real
        // U+FFFD in the text.
        const Utf8Char c = DecodeUtf8(text, cur.Position());
        if (!c.wellFormed) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X",
                          static_cast<unsigned>(static_cast<unsigned char>(text[cur.Position()])));
            quoted += code;
        } else if (IsControlCharacter(c.code)) {
            quoted += DescribeCharacter(c.code);
        } else {
            quoted.append(text.substr(cur.Position(), c.length));
        }
        cur.Advance();
    }
    return quoted + "\"";
}

int SubscriptDigit(char32_t c) {
    return c >= 0x2080 && c <= 0x2089 ? static_cast<int>(c - 0x2080) : -1;
}

int SuperscriptDigit(char32_t c) {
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
            // The digits 1 to 3 lie outside this run, hence their cases above; U+2075 less 0x2070
            // gives 5.
            return c >= 0x2074 && c <= 0x2079 ? static_cast<int>(c - 0x2070) : -1;
    }
}

}  // namespace portalix::chem
