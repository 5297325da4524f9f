/*
 * Copies typed text into a message one decoded character at a time, replacing what a terminal
 * should not receive and cutting long input short.
 */
#include "command_line/shown_input.h"

#include "unicode/utf8.h"

namespace portalix {

void AppendShownInput(std::string& out, std::string_view input, size_t longest) {
    size_t shown = 0;
    for (size_t at = 0; at < input.size(); ++shown) {
        // Tested only while input remains, so text of exactly `longest` characters gets no dots:
        // with 3, "abc" stays whole and "abcd" becomes "abc...".
        if (shown == longest) {
            out.append("...");
            return;
        }
        const Utf8Char c = DecodeUtf8(input, at);
        if (!c.wellFormed || IsControlCharacter(c.code))
            out.push_back('?');
        else
            out.append(input.substr(at, c.length));
        at += c.length;
    }
}

std::string ShownInput(std::string_view input, size_t longest) {
    std::string shown;
    AppendShownInput(shown, input, longest);
    return shown;
}

}  // namespace portalix
