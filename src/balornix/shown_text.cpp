#include "balornix/shown_text.h"

namespace portalix {

size_t DisplayWidth(std::string_view text) {
    size_t width = 0;
    // Each code point starts with a byte that is no continuation (10xxxxxx).
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

void AppendPadded(std::string& out, std::string_view text, size_t width) {
    out.append(text);
    const size_t shown = DisplayWidth(text);
    if (shown < width) out.append(width - shown, ' ');
}

void AppendRightAligned(std::string& out, std::string_view text, size_t width) {
    const size_t shown = DisplayWidth(text);
    if (shown < width) out.append(width - shown, ' ');
    out.append(text);
}

}  // namespace portalix
