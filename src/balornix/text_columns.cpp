/*
 * Appends cells to a line, filling with spaces; text too wide for its column stays whole.
 */
#include "balornix/text_columns.h"

#include "unicode/utf8.h"

namespace portalix {

size_t DisplayWidth(std::string_view text) {
    return Utf8Characters(text);
}

void AppendPadded(std::string& out, std::string_view text, size_t width) {
    out.append(text);
    const size_t shown = DisplayWidth(text);
    // Without this test the unsigned subtraction would wrap when the text is wider.
    if (shown < width) out.append(width - shown, ' ');
}

void AppendRightAligned(std::string& out, std::string_view text, size_t width) {
    const size_t shown = DisplayWidth(text);
    if (shown < width) out.append(width - shown, ' ');
    out.append(text);
}

}  // namespace portalix
