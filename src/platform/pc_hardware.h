// The memory and the display adapter of the PC that both machines model:
// the interrupt vector table, the BIOS data area, the adapter's text page
// and the video BIOS answers of the chosen adapter class.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/machine.h"

namespace portalix {

enum class AdapterKind { Vga, Monochrome, Cga, Ega64, Ega128, Ega192, Ega256 };

class PcHardware {
  public:
    // `page`: the text page's size, 80x25 unless an EGA or VGA is made with
    // a larger one (PageSize::Fitting bounds it).
    explicit PcHardware(AdapterKind kind, PageSize page = {});

    AdapterKind kind() const { return kind_; }
    bool monochrome() const { return kind_ == AdapterKind::Monochrome; }
    uint16_t pageSegment() const { return monochrome() ? pc::kMonoSegment : pc::kColourSegment; }
    uint16_t statusPort() const { return monochrome() ? 0x3BA : 0x3DA; }

    uint8_t peek(uint16_t segment, uint16_t offset) const;
    void poke(uint16_t segment, uint16_t offset, uint8_t value);
    void int10(Registers& r);
    // Block moves; inside the page they run at memory speed.
    void copyWithin(uint16_t segment, uint16_t to, uint16_t from, uint16_t count);
    void fillWords(uint16_t segment, uint16_t offset, uint16_t words, uint16_t value);

    // The displayed page: its cells of character and attribute, row by row.
    const std::vector<uint8_t>& page() const { return page_; }
    PageSize pageSize() const { return size_; }
    uint8_t pageChar(int row, int column) const { return page_[cellIndex(row, column) * 2]; }
    uint8_t pageAttr(int row, int column) const { return page_[cellIndex(row, column) * 2 + 1]; }
    int cellIndex(int row, int column) const { return (row - 1) * size_.columns + (column - 1); }

    // Counts writes into the page, so a display can tell that it changed.
    uint64_t pageWrites() const { return pageWrites_; }

    // The character generator: the user glyph loaded for a code, if any.
    const std::optional<UserGlyph>& userGlyph(uint8_t code) const { return userGlyphs_[code]; }
    void loadGlyphs(uint8_t firstCode, const std::vector<UserGlyph>& glyphs);
    void resetGlyphs();
    // Counts changes to the character generator, so a display can tell.
    uint64_t glyphLoads() const { return glyphLoads_; }

    // The interrupt 33h vector: null when there is no mouse driver.
    void setMouseVector(uint16_t segment, uint16_t offset);

  private:
    // The page range [offset, offset + bytes) of a segment, if wholly inside it.
    uint8_t* pageSpan(uint16_t segment, uint16_t offset, uint32_t bytes);

    AdapterKind kind_;
    std::array<uint8_t, 1024> vectors_{};
    std::array<uint8_t, 256> biosData_{};
    PageSize size_;
    std::vector<uint8_t> page_;
    uint64_t pageWrites_ = 0;
    std::array<std::optional<UserGlyph>, 256> userGlyphs_{};
    uint64_t glyphLoads_ = 0;
};

}  // namespace portalix
