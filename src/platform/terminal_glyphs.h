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
#include "platform/terminal_caps.h"
#include "unicode/utf8.h"

namespace portalix {

const std::string& GlyphUtf8(uint8_t code);

// What the terminal is sent for each code: UTF-8, or, where the locale's
// characters are not UTF-8, the terminal's line-drawing set (each such
// character switching to it and back) and plain ASCII, never a byte above
// 7Fh.
class GlyphSet {
  public:
    GlyphSet();
    GlyphSet(bool unicode, const LineDrawing& lines);

    const std::string& text(uint8_t code) const { return texts_[code]; }
    // Adds a code's text to `out`, joining runs of line-drawing characters.
    void append(std::string& out, const std::string& text) const;
    // Sent once on taking the terminal: makes the line-drawing set usable.
    const std::string& enable() const { return lines_.enable; }
    // The code shows `glyph`, or its standard glyph again without one.
    // False when that changes nothing.
    bool redefine(uint8_t code, const std::optional<UserGlyph>& glyph);

  private:
    std::string standard(uint8_t code) const;
    std::string depicted(const UserGlyph& glyph) const;

    bool unicode_ = true;
    LineDrawing lines_;  // only where not UTF-8 and the terminal has the set
    std::array<std::string, 256> texts_;
};

}  // namespace portalix
