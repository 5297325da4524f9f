// pxbox: the toolkit's prompt box and pop-up list for shell scripts.  The
// box is drawn on the terminal; only the answer goes to standard output.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/terminal_machine.h"
#include "pxbox/pxbox_args.h"
#include "pxbox/pxbox_run.h"

int main(int argc, char** argv) {
    using namespace portalix;
    const PxboxCommand command = ParsePxboxArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (command.action == PxboxCommand::Action::Error) {
        std::fprintf(stderr, "pxbox: %s\nTry 'pxbox --help'.\n", command.error.c_str());
        return 2;
    }
    if (command.action == PxboxCommand::Action::Help) {
        std::fputs(kPxboxUsage, stdout);
        return 0;
    }
    std::unique_ptr<TerminalMachine> machine;
    try {
        // The box is drawn where it is placed: the terminal's cursor is
        // not needed.
        machine = TerminalMachine::open(TerminalOptions{.askCursor = false, .paceRetrace = false});
        const PxboxOutcome outcome = RunPxbox(*machine, command);
        machine->giveBack();
        // A script must not take a lost answer for a choice.
        if (std::fputs(outcome.output.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "pxbox: the answer could not be written: %s\n",
                         std::strerror(errno));
            return 3;
        }
        return outcome.exitStatus;
    } catch (const std::exception& e) {
        if (machine) machine->giveBack();
        std::fprintf(stderr, "pxbox: %s\n", e.what());
        return 3;
    }
}
