// What the terminal machine sends for a change of every cell of the page,
// then for a change of one cell, each left to go out in its own frame with
// a quiet spell around it.
#include <cstdio>

#include "platform/terminal_machine.h"
#include "settle.h"

int main() {
    try {
        auto m = portalix::TerminalMachine::open();
        bench::Settle(*m, 0.3);
        for (uint16_t cell = 0; cell < 2000; ++cell) {
            auto offset = static_cast<uint16_t>(cell * 2);
            m->poke(portalix::pc::kColourSegment, offset, static_cast<uint8_t>('A' + cell % 26));
            m->poke(portalix::pc::kColourSegment, static_cast<uint16_t>(offset + 1), 0x1E);
        }
        bench::Settle(*m, 0.3);
        uint16_t middle = (12 * 80 + 40) * 2;
        m->poke(portalix::pc::kColourSegment, middle, '*');
        m->poke(portalix::pc::kColourSegment, static_cast<uint16_t>(middle + 1), 0x4F);
        bench::Settle(*m, 0.3);
        m->finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "page_bytes: %s\n", e.what());
        return 1;
    }
    return 0;
}
