// PORTALIX on the terminal it was started from.
#include <cstdio>
#include <cstring>
#include <exception>

#include "command_line/release_note.h"
#include "command_line/shown_input.h"
#include "platform/borrowed_rights.h"
#include "platform/standard_descriptors.h"
#include "platform/terminal_machine.h"
#include "startup/main_flow.h"

int main(int argc, char** argv) {
    using namespace portalix;
    // Commands and the calculator would run with the file owner's rights.
    if (RefuseBorrowedRights("portalix")) return 1;
    // Before anything is opened: nothing may take the place of a closed one.
    if (!OpenStandardDescriptors()) return 1;
    // Any other argument is passed over, as the program always did.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("portalix (PORTALIX) " PORTALIX_VERSION "\n" PORTALIX_RELEASE_NOTE, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    std::unique_ptr<TerminalMachine> machine;
    try {
        machine = TerminalMachine::open();
        ProgramEnd end;
        int code = RunPortalix(*machine, &end);
        machine->finish();
        // The refusal's own words stay on the screen; this says why.
        if (end.displayRefused)
            std::fprintf(stderr, "portalix: %s\n", ShownInput(machine->shortcoming(), 200).c_str());
        if (!end.advice.empty()) std::fprintf(stderr, "portalix: %s\n", end.advice.c_str());
        return code;
    } catch (const std::exception& e) {
        // An error stop leaves the page readable as an orderly end does, on
        // the user's own screen, with the report below it.
        if (machine) machine->finish();
        // The report may repeat outside text (TERM, a file name).
        std::fprintf(stderr, "portalix: %s\n", ShownInput(e.what(), 200).c_str());
        return 1;
    }
}
