// balornix: the calculator's chemistry from the shell -- molar masses,
// balanced equations and reacting quantities -- and, with no subcommand,
// the full-screen calculator.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "balornix/balornix_args.h"
#include "balornix/balornix_run.h"
#include "calculator/calculator.h"
#include "calculator/hand_back.h"
#include "command_line/shown_input.h"
#include "platform/borrowed_rights.h"
#include "platform/standard_descriptors.h"
#include "platform/terminal_machine.h"

namespace {

// The full-screen calculator on the terminal it was started from: by hand,
// or as BALORNIX.EXE in the place of portalix, whose screen it draws over.
// Without a terminal to draw on the status is 3, as for pxbox.
int RunFullScreen() {
    using namespace portalix;
    // Before anything is opened: nothing may take the place of a closed one.
    if (!OpenStandardDescriptors()) return 3;
    std::unique_ptr<TerminalMachine> machine;
    try {
        // Its top row only names the program: 80x24 is room enough.
        machine = TerminalMachine::open(
            TerminalOptions{.askCursor = false, .paceRetrace = false, .firstNeededRow = 2});
        RunCalculator(*machine);
        // The user's screen is back where the hand-over kept one; else a
        // console without a second screen is left clear, the prompt at the top.
        if (StartedByHandOver(*machine))
            machine->giveBack();
        else
            machine->giveBackCleared(TerminalMachine::ClearedCursor::Top);
        return 0;
    } catch (const std::exception& e) {
        if (machine) machine->giveBack();
        std::fprintf(stderr, "balornix: %s\n", ShownInput(e.what(), 200).c_str());
        return machine ? 1 : 3;
    }
}

// The usage or the version: like any answer, one that cannot be written
// is status 3.
int WriteText(const char* text) {
    if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "balornix: the answer could not be written: %s\n", std::strerror(errno));
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace portalix;
    // Not 1, which is an answer (none exists); 3 as for no terminal.
    if (RefuseBorrowedRights("balornix")) return 3;
    const BalornixCommand command =
        ParseBalornixArgs(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
        case BalornixCommand::Action::Calculator:
            return RunFullScreen();
        case BalornixCommand::Action::Help:
            return WriteText(BalornixUsage(command.subcommand));
        case BalornixCommand::Action::Version:
            return WriteText(kBalornixVersion);
        case BalornixCommand::Action::Error:
            std::fprintf(stderr, "balornix: %s\nTry 'balornix %s--help'.\n", command.error.c_str(),
                         BalornixSubcommandName(command.subcommand).c_str());
            return 2;
        default:
            return RunBalornix(command, stdin, stdout, stderr);
    }
}
