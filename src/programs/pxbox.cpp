// pxbox: the toolkit's boxes for shell scripts.  The box is drawn on the
// terminal; only the answer goes to standard output.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "command_line/shown_input.h"
#include "platform/borrowed_rights.h"
#include "platform/standard_descriptors.h"
#include "platform/stream_input.h"
#include "platform/terminal_machine.h"
#include "pxbox/exit_status.h"
#include "pxbox/item_file.h"
#include "pxbox/pxbox_args.h"
#include "pxbox/pxbox_run.h"
#include "pxbox/text_box.h"

int main(int argc, char** argv) {
    using namespace portalix;
    // Not 1, which is an answer: the right button.
    if (RefuseBorrowedRights("pxbox")) return pxbox_exit::kNoTerminal;
    // Before anything is opened: nothing may take the place of a closed one.
    if (!OpenStandardDescriptors()) return pxbox_exit::kNoTerminal;
    // A script's boxes take the whole terminal: lists as wide, text boxes
    // as large as it is, the page never smaller than 80x25.
    const PageSize page = TerminalPage();
    const PxboxCommand command =
        ParsePxboxArgs(std::vector<std::string>(argv + 1, argv + argc), ReadItemFile, page);
    if (command.action == PxboxCommand::Action::Error) {
        std::fprintf(stderr, "pxbox: %s\nTry 'pxbox --help'.\n", command.error.c_str());
        return pxbox_exit::kBadArguments;
    }
    if (command.action == PxboxCommand::Action::Help ||
        command.action == PxboxCommand::Action::Version) {
        const bool help = command.action == PxboxCommand::Action::Help;
        std::fputs(help ? kPxboxUsage : kPxboxVersion, stdout);
        return std::fflush(stdout) == 0 ? 0 : pxbox_exit::kNoTerminal;
    }
    if (command.action == PxboxCommand::Action::Text) {
        if (auto problem = TextFileProblem(command.text.file)) {
            std::fprintf(stderr, "pxbox: %s: %s\nTry 'pxbox --help'.\n",
                         ShownInput(command.text.file, 255).c_str(), problem->c_str());
            return pxbox_exit::kBadArguments;
        }
    }
    // Once the box is gone: on a screen it does not give back (the Linux
    // console) a note written before it would be drawn over.
    const auto writeNotes = [&] {
        for (const auto& note : command.notes) std::fprintf(stderr, "pxbox: %s\n", note.c_str());
    };
    std::unique_ptr<TerminalMachine> machine;
    try {
        // The box is drawn where it is placed: the terminal's cursor is
        // not needed.  The backdrop is light grey on blue.
        // An info box stays on the screen after pxbox has ended, for the
        // script's next step to run under it: it is drawn on the only screen.
        const bool stays = command.action == PxboxCommand::Action::Info;
        machine = TerminalMachine::open(TerminalOptions{.askCursor = false,
                                                        .paceRetrace = false,
                                                        .backdrop = 0x17,
                                                        .alternateScreen = !stays,
                                                        .page = page});
        // A gauge's values as they come, knowing when none is waiting.
        DescriptorInput standardInput(0);
        std::istream input(&standardInput);
        const PxboxOutcome outcome = RunPxbox(*machine, command, input);
        if (stays)
            machine->finish();
        else
            machine->giveBackCleared();
        writeNotes();
        // A script must not take a lost answer for a choice.
        if (std::fputs(outcome.output.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
            std::fprintf(stderr, "pxbox: the answer could not be written: %s\n",
                         std::strerror(errno));
            return pxbox_exit::kNoTerminal;
        }
        return outcome.exitStatus;
    } catch (const std::exception& e) {
        if (machine) machine->giveBack();
        writeNotes();
        // A terminal's name from the environment may be in the message.
        std::fprintf(stderr, "pxbox: %s\n", ShownInput(e.what(), 200).c_str());
        return pxbox_exit::kNoTerminal;
    }
}
