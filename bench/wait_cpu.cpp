// One timed wait on the terminal machine, to see what it costs the processor:
//   wait_cpu [--busy] [SECONDS]
// WaitOrKey as the program uses it, or (--busy) the same wait polling the
// clock and the keyboard without ever giving the processor away.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/terminal_machine.h"
#include "startup/waits.h"

namespace {

void BusyWaitOrKey(portalix::Machine& m, float seconds, int16_t& key) {
    key = portalix::kTimeoutResult;
    float start = portalix::SecondsSinceMidnight(m), target = start + seconds;
    while (true) {
        float now = portalix::SecondsSinceMidnight(m);
        if (now < start) now += 86400;
        if (now >= target) return;
        if (!m.readKey().empty()) {
            key = portalix::kOtherKeyResult;
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool busy = argc > 1 && std::strcmp(argv[1], "--busy") == 0;
    float seconds = 60;
    if (argc > (busy ? 2 : 1)) seconds = std::strtof(argv[argc - 1], nullptr);
    try {
        auto m = portalix::TerminalMachine::open();
        int16_t key = 0;
        if (busy) {
            BusyWaitOrKey(*m, seconds, key);
        } else {
            portalix::WaitOrKey(*m, seconds, key);
        }
        m->finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wait_cpu: %s\n", e.what());
        return 1;
    }
    return 0;
}
