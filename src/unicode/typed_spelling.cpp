/*
 * Spells subscripts, superscripts, arrows and the minus sign in ASCII, one character at a time.
 * The caller carries the only context, whether the character before was a superscript.
 */
#include "unicode/typed_spelling.h"

namespace portalix {
namespace {

// The digit or sign a superscript stands for, or 0.
char SuperscriptAscii(char32_t c) {
    switch (c) {
        case 0x2070:
            return '0';
        case 0x00B9:
            return '1';
        case 0x00B2:
            return '2';
        case 0x00B3:
            return '3';
        case 0x207A:
            return '+';
        case 0x207B:
            return '-';
        default:
            // Superscripts 4 to 9 stand in one run, so 0x2075 gives '4' + 1 = '5'; 1, 2 and 3 lie
            // outside it. A raised zero returns the character '0', which is not the 0 that means
            // none.
            return c >= 0x2074 && c <= 0x2079 ? static_cast<char>('4' + (c - 0x2074)) : 0;
    }
}

}  // namespace

bool IsSuperscript(char32_t c) {
    return SuperscriptAscii(c) != 0;
}

std::string TypedSpelling(char32_t c, bool afterSuperscript) {
    if (c >= 0x2080 && c <= 0x2089) return std::string(1, static_cast<char>('0' + (c - 0x2080)));
    if (const char raised = SuperscriptAscii(c))
        return afterSuperscript ? std::string(1, raised) : std::string{'^', raised};
    switch (c) {
        case 0x2192:  // →
        case 0x27F6:  // ⟶
            return "->";
        case 0x21D2:  // ⇒
            return "=>";
        case 0x21CC:  // ⇌
        case 0x21C4:  // ⇄
            return "<=>";
        case 0x2194:  // ↔
            return "<->";
        case 0x2212:  // the minus sign
            return "-";
        default:
            return {};
    }
}

}  // namespace portalix
