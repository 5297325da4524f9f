#include "screen/frame_pace.h"

namespace portalix {
namespace {

// In 80x25 text mode a VGA draws 400 lines a frame, and bit 0 of the status
// port rises once a line (on the last it runs on into the vertical
// retrace): a frame is 400 rises of it.
constexpr int kRisesPerFrame = 400;

}  // namespace

FramePace::FramePace(Machine& m, long frames)
    : m_(m),
      statusPort_(static_cast<uint16_t>(m.peekWord(pc::kBiosDataSegment, pc::kCrtPortWord) + 6)),
      left_(frames) {}

bool FramePace::retraceUp() {
    const uint8_t status = m_.in(statusPort_);
    return (status & 0x01) != 0;
}

void FramePace::step() {
    if (left_ <= 0) return;
    --left_;
    for (int rise = 0; rise < kRisesPerFrame; ++rise) {
        while (retraceUp()) {
        }
        while (!retraceUp()) {
        }
    }
}

}  // namespace portalix
