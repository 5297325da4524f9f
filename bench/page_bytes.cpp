// What the terminal machine sends for a change of every cell of the page,
// then for a change of one cell, each left to go out in its own frame with
// a quiet spell around it.
#include <chrono>
#include <cstdio>

#include "platform/terminal_machine.h"

namespace {

void Settle(portalix::Machine& m, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        std::chrono::duration<double> left = end - std::chrono::steady_clock::now();
        if (left.count() <= 0) return;
        m.idle(left.count());
    }
}

}  // namespace

int main() {
    try {
        auto m = portalix::TerminalMachine::open();
        Settle(*m, 0.3);
        for (uint16_t cell = 0; cell < 2000; ++cell) {
            auto offset = static_cast<uint16_t>(cell * 2);
            m->poke(portalix::pc::kColourSegment, offset, static_cast<uint8_t>('A' + cell % 26));
            m->poke(portalix::pc::kColourSegment, static_cast<uint16_t>(offset + 1), 0x1E);
        }
        Settle(*m, 0.3);
        uint16_t middle = (12 * 80 + 40) * 2;
        m->poke(portalix::pc::kColourSegment, middle, '*');
        m->poke(portalix::pc::kColourSegment, static_cast<uint16_t>(middle + 1), 0x4F);
        Settle(*m, 0.3);
        m->finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "page_bytes: %s\n", e.what());
        return 1;
    }
    return 0;
}
