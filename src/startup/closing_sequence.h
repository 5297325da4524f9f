// The way out after Esc or the hidden credit: the font restored, the notes
// shown over a cover, the user's screen and cursor given back, the
// snapshot files deleted.
#pragma once

#include <optional>
#include <string>

#include "platform/machine.h"
#include "startup/program_state.h"

namespace portalix {

inline const std::string kFontRestorer = "RESTFONT.COM";
inline const std::string kKeyPrompt = ".. press any key ..";

// The command interpreter named by COMSPEC; an empty name names none.
std::optional<std::string> CommandInterpreter(Machine& m);

// Ends the program with ProgramEnd{0}; failures are not caught and leave the
// snapshot files on disk.
// The cover fill it sets and the row tables it loads stay in `state`.
[[noreturn]] void RunClosingSequence(Machine& m, ProgramState& state);

}  // namespace portalix
