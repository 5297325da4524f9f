#include "balornix/balornix_run.h"

#include <cstring>

#include "balornix/subcommands.h"

namespace portalix {

int RunBalornix(const BalornixCommand& command, std::FILE* in, std::FILE* out, std::FILE* err) {
    int status = 2;
    OutputBuffer buffer(out);
    if (command.action == BalornixCommand::Action::Run && command.subcommand)
        status = command.subcommand->run(command, in, buffer, err);
    // An answer lost (a full disk, a closed pipe) must not pass for one given.
    if (!buffer.flush()) {
        std::fprintf(err, "balornix: the answer could not be written: %s\n",
                     std::strerror(buffer.error()));
        return 3;
    }
    return status;
}

}  // namespace portalix
