#include "text/video_write.h"

#include "text/page_segment.h"

namespace portalix {
namespace {

long TextColumns(Machine& m) {
    return m.peekWord(pc::kBiosDataSegment, pc::kColumnsWord);
}

// Lets the next write fall at the start of a retrace: first out of the one
// that may be under way, then into the next.  Nothing here takes
// interrupts, so there is nothing to mask around the pair.
void AwaitRetraceStart(Machine& m, uint16_t statusPort) {
    while (m.in(statusPort)&0x01) {
    }
    while (!(m.in(statusPort)&0x01)) {
    }
}

}  // namespace

void VideoWrite(Machine& m, const std::string& text, int16_t row, int16_t column, int16_t attribute,
                int16_t& status) {
    status = 0;
    if (text.empty()) return;

    const bool mono = MonochromeEquipment(m);
    const uint16_t segment = SegmentByEquipment(m);
    const uint16_t statusPort =
        static_cast<uint16_t>(m.peekWord(pc::kBiosDataSegment, pc::kCrtPortWord) + 6);
    const auto attributeByte = static_cast<uint8_t>(attribute & 0xFF);

    // The cell index is kept exact rather than folded into 16 bits: a
    // position far off the page must not wrap round onto visible cells.
    // Cells before the first or after the last one of the page are dropped.
    long cell = (long{row} - 1) * TextColumns(m) + (long{column} - 1);
    const long pageCells = m.pageSize().cells();
    for (unsigned char code : text) {
        const bool onPage = cell >= 0 && cell < pageCells;
        const auto offset = static_cast<uint16_t>(cell * 2);
        if (!mono) AwaitRetraceStart(m, statusPort);
        if (onPage) m.poke(segment, offset, code);
        if (!mono) AwaitRetraceStart(m, statusPort);
        if (onPage) m.poke(segment, static_cast<uint16_t>(offset + 1), attributeByte);
        ++cell;
    }
}

int ScreenCharacter(Machine& m, int row, int column) {
    const PageSize page = m.pageSize();
    if (row < 1 || row > page.rows || column < 1 || column > page.columns) return ' ';
    const uint16_t segment = SegmentByEquipment(m);
    const auto offset = static_cast<uint16_t>(((row - 1) * page.columns + (column - 1)) * 2);
    const uint8_t code = m.peek(segment, offset);
    return code == 0 ? ' ' : code;
}

}  // namespace portalix
