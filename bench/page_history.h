// The pages a program showed, read back from its recorded output.
#pragma once

#include <vector>

#include "page_frames.h"
#include "pty_session.h"

namespace bench {

// Output that arrived without a gap longer than the threshold between its
// chunks: one frame as the terminal showed it.
struct Burst {
    double start = 0, end = 0;
    Page page;  // the page after this burst
};

std::vector<Burst> Bursts(const std::vector<Chunk>& chunks, double gap, double until);
// The page as it stood after all output that arrived before `time`.
Page PageAt(const std::vector<Chunk>& chunks, double time);
// Cells that look different; the foreground of a blank does not show.
int DifferentCells(const Page& a, const Page& b);

}  // namespace bench
