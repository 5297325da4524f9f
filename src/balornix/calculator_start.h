// What `balornix` with no subcommand does: start the full-screen
// calculator.  Until it exists, the usage is printed and the status is 2.
#pragma once

namespace portalix {

int StartCalculator();

}  // namespace portalix
