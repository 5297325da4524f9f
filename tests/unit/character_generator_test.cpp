// The character generator: glyphs loaded for chosen codes, how each machine
// shows them, the resets, and the subscript and superscript set.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/terminal_frame.h"
#include "test_support.h"
#include "text/script_glyphs.h"

namespace portalix {
namespace {

// Every byte of the bitmap gets the same mark, so reading one byte is enough to tell which glyph
// was stored: the tests load marks 1, 2 and 3 and then look at bitmap[0].
UserGlyph Glyph(char32_t depicts, char plain, uint8_t mark) {
    UserGlyph g;
    g.bitmap.fill(mark);
    g.depicts = depicts;
    g.plain = plain;
    return g;
}

// Rows count from 1 and a cell takes two bytes, so the code at index 2 of row 1 goes to offset 4.
// Only the even bytes are written; the attribute beside each code keeps its value. Nothing stops
// at the row's end, so a longer string would run on into the next row.
void WriteCodes(Machine& m, int row, const std::string& codes) {
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto at = static_cast<uint16_t>(((row - 1) * pc::kColumns + i) * 2);
        m.poke(pc::kColourSegment, at, static_cast<uint8_t>(codes[i]));
    }
}

TEST(CharacterGenerator, RecordsTheLoadedGlyphsAndShowsTheirCharacters) {
    SimMachine m;
    // The codes count up from FEh: the first glyph lands on FEh, the second on FFh, and the third
    // has no code left. It must be dropped, not wrapped round to 00h.
    m.loadGlyphs(0xFE, {Glyph(0x2082, '2', 1), Glyph(0x00B2, '2', 2), Glyph(0x2083, '3', 3)});
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(m.userGlyph(0xFE));
    EXPECT_EQ(m.userGlyph(0xFE)->bitmap[0], 1);
    EXPECT_EQ(m.userGlyph(0xFF)->depicts, 0x00B2u);
    EXPECT_FALSE(m.userGlyph(0x00));  // the third would be past 255
    EXPECT_FALSE(m.userGlyph(0xFD));
    // FFh now shows a loaded ² and FDh, left alone, the standard one, so both look the same on
    // screen. The ten bytes compared are 1 + 3 + 1 + 2 + 2 of UTF-8 and one blank cell.
    WriteCodes(m, 1, "H\xFEO\xFF\xFD");
    EXPECT_EQ(m.rowShown(1).substr(0, 10), "H\xe2\x82\x82O\xc2\xb2\xc2\xb2 ");  // ²: code FDh
}

TEST(CharacterGenerator, EveryRomSetLoadPutsTheStandardGlyphsBack) {
    for (uint16_t ax : {0x1101, 0x1102, 0x1104, 0x1111, 0x1112, 0x1114}) {
        // A new machine for each function number, so a reset by one cannot hide that another does
        // nothing.
        SimMachine m;
        m.loadGlyphs(0x80, {Glyph(0x2082, '2', 1)});
        WriteCodes(m, 1, "\x80");
        Registers r{.ax = ax};
        m.int10(r);
        EXPECT_FALSE(m.userGlyph(0x80)) << std::hex << ax;
        EXPECT_EQ(m.rowShown(1).substr(0, 2), "\xc3\x87") << std::hex << ax;  // Ç
    }
    SimMachine m;
    m.loadGlyphs(0x80, {Glyph(0x2082, '2', 1)});
    Registers other{.ax = 0x1130};  // font information: no change
    m.int10(other);
    EXPECT_TRUE(m.userGlyph(0x80));
    // The glyph outlived function 1130h, so there is still something here for the direct reset to
    // remove.
    m.resetGlyphs();
    EXPECT_FALSE(m.userGlyph(0x80));
}

TEST(CharacterGenerator, TheTerminalRedrawsTheCellsOfARedefinedCode) {
    FrameRenderer renderer(ColourDepth::Ansi16, true);
    PageBytes page;
    for (int i = 0; i < pc::kPageBytes; i += 2) page[i] = ' ', page[i + 1] = 0x07;
    page[0] = 'H', page[2] = 0x80, page[4] = 'O';
    CursorState hidden{1, 1, false};
    // This output is thrown away: it gives the renderer a picture of the terminal, against which
    // the later calls send only differences.
    renderer.render(page, hidden, std::nullopt, PageGeometry::Of(25, 80));
    // The page bytes stay as they are; the redraw comes from the glyph alone. After "H", the code
    // and "O" the cursor is in column 4, so two backspaces reach column 2.
    renderer.redefine(0x80, Glyph(0x2082, '2', 1));
    EXPECT_EQ(renderer.render(page, hidden, std::nullopt, PageGeometry::Of(25, 80)),
              "\b\b\xe2\x82\x82");
    renderer.redefine(0x80, Glyph(0x2082, '2', 1));  // the same again: nothing to draw
    EXPECT_EQ(renderer.render(page, hidden, std::nullopt, PageGeometry::Of(25, 80)), "");
    EXPECT_EQ(PageText(page, renderer.glyphs()), "H\xe2\x82\x82O\n");
    // An empty glyph brings back the standard Ç. The last drawing left the cursor in column 3, so
    // one backspace is enough this time.
    renderer.redefine(0x80, std::nullopt);
    EXPECT_EQ(renderer.render(page, hidden, std::nullopt, PageGeometry::Of(25, 80)), "\b\xc3\x87");
}

TEST(CharacterGenerator, AControlCharacterIsNeverSentForAGlyph) {
    GlyphSet glyphs;
    // NUL, ESC and the one-character CSI (9Bh) are controls; a surrogate and a value above 10FFFFh
    // have no valid UTF-8 form. For each of them the plain character is sent instead.
    for (char32_t bad :
         {char32_t{0}, char32_t{0x1B}, char32_t{0x9B}, char32_t{0xD800}, char32_t{0x110000}}) {
        glyphs.redefine(0x80, Glyph(bad, '#', 0));
        EXPECT_EQ(glyphs.text(0x80), "#") << std::hex << uint32_t(bad);
    }
    // With the plain character a control as well, the last resort is a question mark.
    glyphs.redefine(0x80, Glyph(0x1B, '\x1b', 0));
    EXPECT_EQ(glyphs.text(0x80), "?");
}

TEST(ScriptGlyphs, LoadsDigitsSignsAndTheArrowAtConsecutiveCodes) {
    SimMachine m;
    // From A0h the subscript digits take A0h to A9h, the superscript digits AAh to B3h, the two
    // signs B4h and B5h, and the arrow B6h. So superscript 4 is AAh + 4 = AEh.
    ScriptGlyphs script(0xA0);
    script.load(m);
    EXPECT_EQ(script.subscript(0), 0xA0);
    EXPECT_EQ(script.superscript(4), 0xAE);
    EXPECT_EQ(script.arrow(), 0xB6);
    std::string codes = "SO";
    codes += static_cast<char>(script.subscript(4));
    codes += static_cast<char>(script.superscript(2));
    codes += static_cast<char>(script.superscriptMinus());
    codes += static_cast<char>(script.superscriptPlus());
    codes += static_cast<char>(script.arrow());
    for (int d = 0; d < 10; ++d) codes += static_cast<char>(script.subscript(d));
    for (int d = 0; d < 10; ++d) codes += static_cast<char>(script.superscript(d));
    WriteCodes(m, 1, codes);
    // The length compared is in bytes, not cells, as most of these characters take two or three
    // bytes in UTF-8.
    const std::string shown = "SO₄²⁻⁺→₀₁₂₃₄₅₆₇₈₉⁰¹²³⁴⁵⁶⁷⁸⁹";
    EXPECT_EQ(m.rowShown(1).substr(0, shown.size()), shown);
    EXPECT_EQ(m.userGlyph(script.arrow())->plain, '>');
    EXPECT_EQ(m.userGlyph(script.superscriptMinus())->plain, '-');
    EXPECT_EQ(m.userGlyph(script.subscript(7))->plain, '7');
    EXPECT_EQ(m.userGlyph(script.superscript(7))->plain, '7');
    // The set needs 23 codes in a row: from 233 the arrow gets 255, the last code there is, while
    // from 234 it would need 256.
    EXPECT_THROW(ScriptGlyphs(234), std::invalid_argument);
    EXPECT_NO_THROW(ScriptGlyphs(233));
}

TEST(ScriptGlyphs, SubscriptsSitLowSuperscriptsHighAndNoTwoAlike) {
    const auto& glyphs = ScriptGlyphs::glyphs();
    ASSERT_EQ(glyphs.size(), size_t{ScriptGlyphs::kCount});
    // One bitmap byte is one row of dots, and the range leaves out its end: 0 to 8 is the upper
    // half of the 16 rows.
    auto rowsInked = [](const UserGlyph& g, int from, int to) {
        for (int r = from; r < to; ++r)
            if (g.bitmap[r]) return true;
        return false;
    };
    // Indexes 0 to 9 are subscripts and 10 to 21 superscript digits and signs. The arrow at 22 may
    // use both halves, so it is only checked for having dots and being unlike the rest.
    for (int i = 0; i < ScriptGlyphs::kCount; ++i) {
        const UserGlyph& g = glyphs[i];
        EXPECT_TRUE(rowsInked(g, 0, 16)) << i;
        if (i < 10) {
            EXPECT_FALSE(rowsInked(g, 0, 8)) << "subscript " << i;
        } else if (i < 22) {
            EXPECT_FALSE(rowsInked(g, 8, 16)) << "superscript " << i;
        }
        for (int j = 0; j < i; ++j) EXPECT_NE(g.bitmap, glyphs[j].bitmap) << i << " " << j;
    }
    // The subscript one as dots: a stem with a flag and a foot.
    const auto& one = glyphs[1].bitmap;
    // As bits, 10h is ...1...., 30h is ..11.... and 38h is ..111...: the stem, the flag to its
    // left and the foot on both sides. Row 14 below is blank.
    EXPECT_EQ(one[9], 0x10);
    EXPECT_EQ(one[10], 0x30);
    EXPECT_EQ(one[13], 0x38);
    EXPECT_EQ(one[14], 0x00);
}

}  // namespace
}  // namespace portalix
