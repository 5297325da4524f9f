/*
 * Turns UTF-8 into one code page 437 byte per decoded character, testing for controls before the
 * lookup, and turns such text back.
 */
#include "pxbox/argument_text.h"

#include "platform/cp437.h"
#include "unicode/utf8.h"

namespace portalix {

std::string ScreenTextUtf8(std::string_view text) {
    return Cp437TextToUtf8(text);
}

std::string ArgumentText(std::string_view utf8) {
    std::string text;
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Char d = DecodeUtf8(utf8, i);
        // The length must be at least 1 even for malformed bytes, or the loop would never end.
        i += d.length;
        if (!d.wellFormed) {
            text += '?';
        } else if (IsControlCharacter(d.code)) {
            text += ' ';
        } else if (auto code = UnicodeToCp437(d.code)) {
            text += static_cast<char>(*code);
        } else {
            text += '?';
        }
    }
    return text;
}

}  // namespace portalix
