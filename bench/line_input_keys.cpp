// The toolkit's line input on the terminal machine, a field of 40 columns
// in the middle of the screen, until Enter or Esc.
#include <cstdio>

#include "platform/terminal_machine.h"
#include "toolkit/line_input.h"

int main() {
    try {
        auto m = portalix::TerminalMachine::open();
        portalix::LineInputRequest request;
        request.caption = "Formula";
        request.width = 40;
        portalix::LineInput(*m, std::move(request)).run();
        m->finish();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "line_input_keys: %s\n", e.what());
        return 1;
    }
    return 0;
}
