// balornix: the calculator's chemistry from the shell -- molar masses,
// balanced equations and reacting quantities -- and, with no subcommand,
// the full-screen calculator.
#include <cstdio>
#include <string>
#include <vector>

#include "balornix/balornix_args.h"
#include "balornix/balornix_run.h"
#include "balornix/calculator_start.h"

int main(int argc, char** argv) {
    using namespace portalix;
    const BalornixCommand command =
        ParseBalornixArgs(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action) {
        case BalornixCommand::Action::Calculator:
            return StartCalculator();
        case BalornixCommand::Action::Help:
            std::fputs(BalornixUsage(command.helpFor), stdout);
            return 0;
        case BalornixCommand::Action::Error:
            std::fprintf(stderr, "balornix: %s\nTry 'balornix %s--help'.\n", command.error.c_str(),
                         BalornixSubcommandName(command.helpFor));
            return 2;
        default:
            return RunBalornix(command, stdin, stdout, stderr);
    }
}
