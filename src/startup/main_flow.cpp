#include "startup/main_flow.h"

namespace portalix {

int16_t KeyCode = 0;
std::string ReleaseLine;

int RunPortalix(Machine&) {
    return 0;
}

}  // namespace portalix
