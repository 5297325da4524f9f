#include "balornix/balornix_run.h"

#include <cerrno>
#include <cstring>

#include "balornix/balance_command.h"
#include "balornix/mass_command.h"
#include "balornix/react_command.h"

namespace portalix {

int RunBalornix(const BalornixCommand& command, std::FILE* in, std::FILE* out, std::FILE* err) {
    int status = 2;
    OutputBuffer buffer(out);
    switch (command.action) {
        case BalornixCommand::Action::Mass:
            status = RunMass(command, in, buffer, err);
            break;
        case BalornixCommand::Action::Balance:
            status = RunBalance(command, in, buffer, err);
            break;
        case BalornixCommand::Action::React:
            status = RunReact(command, buffer, err);
            break;
        default:
            break;
    }
    // An answer lost (a full disk, a closed pipe) must not pass for one given.
    if (!buffer.flush()) {
        std::fprintf(err, "balornix: the answer could not be written: %s\n", std::strerror(errno));
        return 3;
    }
    return status;
}

}  // namespace portalix
