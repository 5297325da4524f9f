/*
 * Models the PC's memory as three arrays (interrupt vectors, BIOS data and text page) and answers
 * video BIOS calls for the chosen adapter. The constructor fills the BIOS data and blanks the
 * page. Each access turns segment and offset into a linear address that selects the array, and
 * block operations use a direct path when their range lies wholly in the page. Writes to the page
 * and changes of glyphs raise counters that a display can compare.
 */
#include "platform/pc_hardware.h"

namespace portalix {
namespace {
// Low byte first, the order in which the PC stores words.
void PutWord(uint8_t* p, uint16_t v) {
    p[0] = v & 0xFF;
    p[1] = v >> 8;
}
}  // namespace

PcHardware::PcHardware(AdapterKind kind, PageSize page) : kind_(kind) {
    // Only the EGA and the VGA have text modes beyond 80x25, and only they
    // keep the rows in the BIOS data.
    const bool rowsKept = kind_ == AdapterKind::Vga || kind_ >= AdapterKind::Ega64;
    size_ = rowsKept ? PageSize::Fitting(page.rows, page.columns) : PageSize{};
    page_.resize(static_cast<size_t>(size_.bytes()));
    // Equipment word bits 4-5: 11b = 80x25 monochrome, 10b = 80x25 colour.
    PutWord(&biosData_[pc::kEquipmentWord], monochrome() ? 0x0030 : 0x0020);
    PutWord(&biosData_[pc::kColumnsWord], static_cast<uint16_t>(size_.columns));
    // The byte holds the last row's index from zero, so 25 rows are stored as 24.
    if (rowsKept) biosData_[pc::kRowsByte] = static_cast<uint8_t>(size_.rows - 1);
    PutWord(&biosData_[pc::kCrtPortWord], monochrome() ? 0x3B4 : 0x3D4);
    biosData_[0x49] = monochrome() ? 7 : 3;  // current video mode
    for (size_t i = 0; i < page_.size(); i += 2) {
        page_[i] = ' ';
        page_[i + 1] = 0x07;
    }
}

uint8_t PcHardware::peek(uint16_t segment, uint16_t offset) const {
    // Different segment and offset pairs can name one byte: 0040:0049 and 0000:0449 both give
    // 0x449, which is biosData_[0x49].
    uint32_t linear = (uint32_t{segment} << 4) + offset;
    if (linear < vectors_.size()) return vectors_[linear];
    if (linear >= 0x400 && linear < 0x500) return biosData_[linear - 0x400];
    uint32_t base = uint32_t{pageSegment()} << 4;
    if (linear >= base && linear < base + page_.size()) return page_[linear - base];
    // Addresses outside the three arrays read as 0xFF, and poke drops writes to them.
    return 0xFF;
}

void PcHardware::poke(uint16_t segment, uint16_t offset, uint8_t value) {
    uint32_t linear = (uint32_t{segment} << 4) + offset;
    if (linear < vectors_.size()) {
        vectors_[linear] = value;
    } else if (linear >= 0x400 && linear < 0x500) {
        biosData_[linear - 0x400] = value;
    } else {
        uint32_t base = uint32_t{pageSegment()} << 4;
        if (linear >= base && linear < base + page_.size()) {
            page_[linear - base] = value;
            ++pageWrites_;
        }
    }
}

uint8_t* PcHardware::pageSpan(uint16_t segment, uint16_t offset, uint32_t bytes) {
    uint32_t linear = (uint32_t{segment} << 4) + offset;
    uint32_t base = uint32_t{pageSegment()} << 4;
    // The whole range must fit, since callers write through the pointer without further checks.
    if (linear < base || linear + bytes > base + page_.size()) return nullptr;
    return &page_[linear - base];
}

void PcHardware::copyWithin(uint16_t segment, uint16_t to, uint16_t from, uint16_t count) {
    uint8_t* dst = pageSpan(segment, to, count);
    uint8_t* src = pageSpan(segment, from, count);
    if (dst && src) {
        // Source and destination may overlap, as when the page scrolls, so memcpy would not do.
        std::memmove(dst, src, count);
        pageWrites_ += count;
        return;
    }
    auto step = [&](uint16_t i) {
        poke(segment, static_cast<uint16_t>(to + i),
             peek(segment, static_cast<uint16_t>(from + i)));
    };
    // Copying upwards when the target is lower, and downwards otherwise, reads each overlapping
    // byte before it is overwritten. Moving 4 bytes from offset 2 to 0 must read offset 2 before
    // step 2 writes there.
    if (to <= from)
        for (uint16_t i = 0; i < count; ++i) step(i);
    else
        for (uint16_t i = count; i-- > 0;) step(i);
}

void PcHardware::fillWords(uint16_t segment, uint16_t offset, uint16_t words, uint16_t value) {
    if (uint8_t* dst = pageSpan(segment, offset, uint32_t{words} * 2)) {
        for (uint16_t i = 0; i < words; ++i) PutWord(dst + 2 * i, value);
        pageWrites_ += words * 2u;
        return;
    }
    for (uint16_t i = 0; i < words; ++i) {
        // The cast wraps the offset at 64K, so the fill stays within its segment.
        auto at = static_cast<uint16_t>(offset + 2 * i);
        poke(segment, at, value & 0xFF);
        poke(segment, static_cast<uint16_t>(at + 1), value >> 8);
    }
}

void PcHardware::setMouseVector(uint16_t segment, uint16_t offset) {
    PutWord(&vectors_[pc::kMouseVectorOffset], offset);
    PutWord(&vectors_[pc::kMouseVectorOffset + 2], segment);
}

void PcHardware::loadGlyphs(uint8_t firstCode, const std::vector<UserGlyph>& glyphs) {
    // Glyphs that would go past code 255 are dropped: ten starting at 250 fill only 250 to 255.
    for (size_t i = 0; i < glyphs.size() && firstCode + i < userGlyphs_.size(); ++i)
        userGlyphs_[firstCode + i] = glyphs[i];
    ++glyphLoads_;
}

void PcHardware::resetGlyphs() {
    userGlyphs_.fill(std::nullopt);
    ++glyphLoads_;
}

void PcHardware::int10(Registers& r) {
    const uint8_t ah = r.ax >> 8;
    const uint8_t bl = r.bl();
    auto setAl = [&](uint8_t v) { r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | v); };
    auto setBl = [&](uint8_t v) { r.bx = static_cast<uint16_t>((r.bx & 0xFF00) | v); };
    const bool ega = kind_ >= AdapterKind::Ega64;
    if (ah == 0x12 && bl == 0x32) {
        if (kind_ == AdapterKind::Vga) setAl(0x12);  // others ignore the call
    } else if (ah == 0x12 && bl == 0x10) {
        if (kind_ == AdapterKind::Vga) {
            setBl(3);
            r.cx = 0x0009;
        } else if (ega) {
            // This relies on the order of AdapterKind: Ega64 gives 0, Ega128 1, Ega192 2 and
            // Ega256 3.
            setBl(static_cast<uint8_t>(static_cast<int>(kind_) -
                                       static_cast<int>(AdapterKind::Ega64)));
            r.cx = 0x0009;
        }
    } else if (ah == 0x11) {
        // The ROM sets (8x14, 8x8, 8x16), loaded with or without a mode
        // reset, each bring back the adapter's own glyphs.
        const uint8_t al = r.al();
        if (al == 0x01 || al == 0x02 || al == 0x04 || al == 0x11 || al == 0x12 || al == 0x14)
            resetGlyphs();
    } else if (ah == 0x0F) {
        setAl(monochrome() ? 7 : 3);
        // AH takes the column count and AL keeps the mode just set, so 80 columns in mode 3 return
        // AX = 0x5003.
        r.ax = static_cast<uint16_t>((size_.columns << 8) | (r.ax & 0xFF));
        r.bx &= 0x00FF;  // BH = active page 0
    }
}

}  // namespace portalix
