/*
 * Copies input into a message one code point at a time, putting '?' for what should not be shown
 * raw. AppendShownInput asks SequenceLength at each position: the result is how far to copy and
 * step, and 0 marks an ill-formed byte.
 */
#include "command_line/shown_input.h"

namespace portalix {

namespace {

bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `text[at]`, 0 if there is
// none (overlong forms and surrogates count as ill-formed).
size_t SequenceLength(std::string_view text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    size_t length = c < 0x80                ? 1
                    : c >= 0xC2 && c < 0xE0 ? 2
                    : c >= 0xE0 && c < 0xF0 ? 3
                    : c >= 0xF0 && c < 0xF5 ? 4
                                            : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if (!Continuation(static_cast<unsigned char>(text[at + i]))) return 0;
    // The fallback to `at` keeps a one-byte character at the end of the text from reading past it;
    // the leads tested below have a second byte.
    const auto c1 = static_cast<unsigned char>(text[at + 1 < text.size() ? at + 1 : at]);
    // The second byte settles the range: E0 below A0 and F0 below 90 are overlong, ED from A0
    // starts the surrogates (ED A0 80 is U+D800), and F4 from 90 passes U+10FFFF.
    if (c == 0xE0 && c1 < 0xA0) return 0;
    if (c == 0xED && c1 >= 0xA0) return 0;
    if (c == 0xF0 && c1 < 0x90) return 0;
    if (c == 0xF4 && c1 >= 0x90) return 0;
    return length;
}

}  // namespace

void AppendShownInput(std::string& out, std::string_view input, size_t longest) {
    size_t shown = 0;
    for (size_t at = 0; at < input.size();) {
        // Tested only while input remains, so exactly `longest` code points get no dots.
        if (shown == longest) {
            out.append("...");
            return;
        }
        const size_t length = SequenceLength(input, at);
        const auto c = static_cast<unsigned char>(input[at]);
        // C1 controls (U+0080 to U+009F) are commands to some terminals.
        const bool control = length == 1 ? c < 0x20 || c == 0x7F
                                         : length == 2 && c == 0xC2 &&
                                               static_cast<unsigned char>(input[at + 1]) < 0xA0;
        if (length == 0 || control)
            out.push_back('?');
        else
            out.append(input.substr(at, length));
        // An ill-formed byte is stepped over alone: a cut-off E2 82 gives two '?'.
        at += length ? length : 1;
        ++shown;
    }
}

std::string ShownInput(std::string_view input, size_t longest) {
    std::string shown;
    AppendShownInput(shown, input, longest);
    return shown;
}

}  // namespace portalix
