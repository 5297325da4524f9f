// Code page 437, the PC's character set: the Unicode character drawn for
// each of the 256 codes, and the way back for typed or pasted characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace portalix {

// The glyph of `code` as the PC shows it (0 and 255 show as a blank).
char32_t Cp437ToUnicode(uint8_t code);

// The code whose glyph is `c`, if code page 437 has it.  ASCII 32-126 maps to
// itself; the control glyphs (smileys, arrows) map to codes 1-31 and 127.
std::optional<uint8_t> UnicodeToCp437(char32_t c);

// Text in PC codes (typed into a field, shown on the screen) as UTF-8: ASCII
// as it is, every other code as the character the PC shows for it.
std::string Cp437TextToUtf8(std::string_view cells);

}  // namespace portalix
