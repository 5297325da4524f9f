#include "screen/wipes.h"

#include "screen/frame_pace.h"
#include "screen/snapshots.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

constexpr int kPasses = pc::kColumns / 2;

// Each pass is shown as a frame of its own, so that the sweep is seen.
template <typename Visit>
void Sweep(FramePace pace, Visit visit) {
    for (int k = 0; k < kPasses; ++k) {
        int left = pc::kColumns / 2 - k, right = pc::kColumns / 2 + 1 + k;
        for (int row = 1; row <= pc::kRows; ++row) {
            visit(row, left);
            visit(row, right);
        }
        pace.step();
    }
}

void SetColoursFrom(Machine& m, int attribute) {
    SetColours(m, attribute & 0x0F, (attribute & 0xF0) / 16);
}

uint8_t SavedByte(const std::string& entry, int column) {
    return column <= static_cast<int>(entry.size()) ? static_cast<uint8_t>(entry[column - 1]) : 0;
}

}  // namespace

void CoverWipe(Machine& m, const std::string& text, int16_t attribute) {
    SetColoursFrom(m, attribute);
    // An empty text shows nothing, so nothing is waited for.
    Sweep(FramePace(m, text.empty() ? 0 : kPasses), [&](int row, int column) {
        MoveCursor(m, row, column);
        WriteText(m, text);
    });
}

void RevealWipe(Machine& m, const SavedScreen& saved) {
    uint16_t segment = VideoSegment(m);
    Sweep(FramePace(m, kPasses), [&](int row, int column) {
        SetColoursFrom(m, SavedByte(saved.ScreenAttrs[row], column));
        MoveCursor(m, row, column);
        // Straight into the cell, so control codes show as glyphs too.
        auto offset = static_cast<uint16_t>(2 * ((row - 1) * pc::kColumns + (column - 1)));
        m.poke(segment, offset, SavedByte(saved.ScreenChars[row], column));
        m.poke(segment, static_cast<uint16_t>(offset + 1), CurrentAttributeByte());
    });
}

}  // namespace portalix
