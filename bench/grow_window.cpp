// Times the growth of the title window on the terminal machine and counts
// the bytes it writes into the text page:
//   grow_window RESULT_FILE
// writes "BYTES SECONDS" into RESULT_FILE (the terminal is the pty).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/forwarding_machine.h"
#include "platform/terminal_machine.h"
#include "settle.h"
#include "toolkit/makewind.h"

namespace {

// The terminal machine with every byte written into the text page counted.
class CountingMachine : public portalix::ForwardingMachine {
  public:
    using ForwardingMachine::ForwardingMachine;
    long pageBytes = 0;

    void poke(uint16_t segment, uint16_t offset, uint8_t value) override {
        if (segment == portalix::pc::kColourSegment && offset < portalix::pc::kPageBytes)
            ++pageBytes;
        inner_.poke(segment, offset, value);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: grow_window RESULT_FILE\n");
        return 2;
    }
    try {
        auto terminal = portalix::TerminalMachine::open();
        CountingMachine m(*terminal);
        portalix::WindowRequest background{1, 1, 25, 80, 0, 7, 1, 0, 0, "", 0};
        portalix::MAKEWIND(m, background);
        bench::Settle(m, 0.3);
        // The title screen's window, exploding out of its centre.
        portalix::WindowRequest title{13, 10, 23, 70, 3, 0, 4, 1, 0, "Z Y N T H A R", 0};
        m.pageBytes = 0;
        auto start = std::chrono::steady_clock::now();
        portalix::MAKEWIND(m, title);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        bench::Settle(m, 0.3);
        terminal->finish();
        FILE* f = std::fopen(argv[1], "w");
        if (!f) return 1;
        std::fprintf(f, "%ld %.6f\n", m.pageBytes, took.count());
        std::fclose(f);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grow_window: %s\n", e.what());
        return 1;
    }
    return 0;
}
