/*
 * Replays recorded output through a fresh screen decoder to recover pages, and compares two pages
 * cell by cell. Both replays stop at the first chunk at or past the time limit, so chunks must be
 * in time order.
 */
#include "page_history.h"

#include <algorithm>

#include "vt_decoder.h"

namespace bench {

std::vector<Burst> Bursts(const std::vector<Chunk>& chunks, double gap, double until) {
    std::vector<Burst> bursts;
    portalix::vt::VtDecoder screen;
    for (size_t i = 0; i < chunks.size() && chunks[i].time < until; ++i) {
        const Chunk& c = chunks[i];
        // The gap is measured from the burst's latest chunk: with gap 0.05, chunks at 0, 0.04 and
        // 0.08 form one burst, and one at 0.20 opens the next.
        if (bursts.empty() || c.time - bursts.back().end > gap)
            bursts.push_back({c.time, c.time, {}});
        screen.feed(c.data);
        bursts.back().end = c.time;
        bursts.back().page = screen.page();
    }
    return bursts;
}

Page PageAt(const std::vector<Chunk>& chunks, double time) {
    portalix::vt::VtDecoder screen;
    for (const auto& c : chunks) {
        if (c.time >= time) break;
        screen.feed(c.data);
    }
    return screen.page();
}

int DifferentCells(const Page& a, const Page& b) {
    // Pages of unequal size count as wholly different, by the larger one's cells.
    if (a.cells.size() != b.cells.size())
        return static_cast<int>(std::max(a.cells.size(), b.cells.size()));
    int different = 0;
    for (size_t i = 0; i < a.cells.size(); ++i) {
        Cell x = a.cells[i], y = b.cells[i];
        if (x.glyph == ' ' && !(x.flags & (kReverse | kUnderline))) x.foreground = kDefaultColour;
        if (y.glyph == ' ' && !(y.flags & (kReverse | kUnderline))) y.foreground = kDefaultColour;
        different += !(x == y);
    }
    return different;
}

}  // namespace bench
