// The character codes of the page as the text a terminal draws: each code
// 0 to 255 as its code page 437 glyph, control codes included, and a code
// the program redefined in the character generator as the character its
// glyph depicts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/machine.h"

namespace portalix {

const std::string& GlyphUtf8(uint8_t code);

std::string Utf8Encode(char32_t point);

class GlyphSet {
  public:
    GlyphSet();

    const std::string& text(uint8_t code) const { return texts_[code]; }
    // The code shows `glyph`, or its standard glyph again without one.
    // False when that changes nothing.
    bool redefine(uint8_t code, const std::optional<UserGlyph>& glyph);

  private:
    std::string standard(uint8_t code) const;
    std::string depicted(const UserGlyph& glyph) const;

    std::array<std::string, 256> texts_;
};

}  // namespace portalix
