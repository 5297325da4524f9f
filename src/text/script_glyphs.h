// Subscript digits, superscript digits and signs, and a reaction arrow, so
// that formulas read H₂O, SO₄²⁻ and A → B with one cell per character.
// They are loaded into the character generator at consecutive codes; each
// accessor gives the code to write for one of them.  Loaded glyphs stay
// until the character generator is reset (Machine::resetGlyphs).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/machine.h"

namespace portalix {

class ScriptGlyphs {
  public:
    static constexpr int kCount = 23;
    // Codes 80h-96h hold accented letters, which formulas, element names
    // and numbers do not use.
    static constexpr uint8_t kDefaultFirstCode = 0x80;

    // Throws std::invalid_argument when the set does not fit below 256.
    explicit ScriptGlyphs(uint8_t firstCode = kDefaultFirstCode);

    void load(Machine& m) const;

    uint8_t subscript(int digit) const { return code(digit); }  // digit 0-9
    uint8_t superscript(int digit) const { return code(10 + digit); }
    uint8_t superscriptPlus() const { return code(20); }
    uint8_t superscriptMinus() const { return code(21); }
    uint8_t arrow() const { return code(22); }

    // The glyphs in the order of their codes.
    static const std::vector<UserGlyph>& glyphs();

  private:
    uint8_t code(int index) const;

    uint8_t first_;
};

}  // namespace portalix
