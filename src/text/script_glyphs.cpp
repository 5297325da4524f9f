/*
 * Turns dot patterns written as text into 16-row glyph bitmaps and loads them as one run of
 * character codes. MakeGlyphs fixes the order, and code() relies on it: the subscript digits have
 * indexes 0 to 9, the superscript digits 10 to 19, then plus 20, minus 21 and arrow 22. An
 * insertion in the middle would shift the codes after it.
 */
#include "text/script_glyphs.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace portalix {
namespace {

// Small digits and signs three dots wide and five high.
using Small = std::array<std::string_view, 5>;
constexpr std::array<Small, 10> kDigits = {{
    {"###", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
}};
constexpr Small kPlus = {"...", ".#.", "###", ".#.", "..."};
constexpr Small kMinus = {"...", "...", "###", "...", "..."};
constexpr std::array<std::string_view, 5> kArrow = {
    ".....#..", "......#.", "########", "......#.", ".....#..",
};

// Five rows from here fill rows 9 to 13 of the sixteen, counted from 0.
constexpr int kSubscriptTop = 9;    // on the baseline and one dot below it
constexpr int kSuperscriptTop = 2;  // level with the capitals' tops
constexpr int kArrowTop = 6;        // across the middle of a lower-case letter

// Dots drawn from `top` down, the first column of the pattern at `left`.
template <size_t N>
std::array<uint8_t, 16> Bitmap(const std::array<std::string_view, N>& rows, int top, int left) {
    // Bit 80h is the leftmost dot, so "###" at left 2 becomes 38h. The pattern must fit: top plus
    // its rows at most 16, left plus its width at most 8.
    std::array<uint8_t, 16> bitmap{};
    for (size_t r = 0; r < N; ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') bitmap[top + r] |= static_cast<uint8_t>(0x80 >> (left + c));
    return bitmap;
}

// Unicode keeps superscript 1, 2 and 3 apart from the others, so these need a table where the
// subscripts can count up from 2080h.
constexpr char32_t kSuperscriptDigits[10] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                             0x2075, 0x2076, 0x2077, 0x2078, 0x2079};

std::vector<UserGlyph> MakeGlyphs() {
    std::vector<UserGlyph> glyphs;
    for (int d = 0; d < 10; ++d)
        glyphs.push_back({Bitmap(kDigits[d], kSubscriptTop, 2), char32_t(0x2080 + d),
                          static_cast<char>('0' + d)});
    for (int d = 0; d < 10; ++d)
        glyphs.push_back({Bitmap(kDigits[d], kSuperscriptTop, 3), kSuperscriptDigits[d],
                          static_cast<char>('0' + d)});
    glyphs.push_back({Bitmap(kPlus, kSuperscriptTop, 3), 0x207A, '+'});
    glyphs.push_back({Bitmap(kMinus, kSuperscriptTop, 3), 0x207B, '-'});
    glyphs.push_back({Bitmap(kArrow, kArrowTop, 0), 0x2192, '>'});
    return glyphs;
}

}  // namespace

ScriptGlyphs::ScriptGlyphs(uint8_t firstCode) : first_(firstCode) {
    // The sum is an int and does not wrap at 256; code 255 may still be the last one used.
    if (firstCode + kCount > 256)
        throw std::invalid_argument("script glyphs from code " + std::to_string(firstCode) +
                                    " do not fit below 256");
}

const std::vector<UserGlyph>& ScriptGlyphs::glyphs() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<UserGlyph> glyphs = MakeGlyphs();
    return glyphs;
}

void ScriptGlyphs::load(Machine& m) const {
    m.loadGlyphs(first_, glyphs());
}

uint8_t ScriptGlyphs::code(int index) const {
    // With first_ at 128, subscript 2 is code 130 and superscript 2 is 140. The index is not
    // checked, so callers must stay within the set.
    return static_cast<uint8_t>(first_ + index);
}

}  // namespace portalix
