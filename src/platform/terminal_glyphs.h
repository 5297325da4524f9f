// The character codes of the page as the UTF-8 a terminal draws: each code
// 0 to 255 as its code page 437 glyph, control codes included.
#pragma once

#include <cstdint>
#include <string>

namespace portalix {

const std::string& GlyphUtf8(uint8_t code);

std::string Utf8Encode(char32_t point);

}  // namespace portalix
