// The hand-over to the calculator, which takes the place of this program.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "startup/program_state.h"

namespace portalix {

inline const std::string kCalculatorFile = "BALORNIX.EXE";
// Reported for a calculator file that is not a program this system can run.
inline constexpr const char* kNotAProgram = "Not an executable program";

// True for the first bytes of a program: a native executable or a script
// naming its interpreter.
bool LooksExecutable(std::string_view header);

// Starts BALORNIX.EXE in place of the program; does not return.  A missing,
// unreadable or invalid file is a PlatformError naming it.  The snapshot
// files stay on disk.
// The cover wipe before it paints with `state.coverFill`.
void StartCalculator(Machine& m, const ProgramState& state);

}  // namespace portalix
