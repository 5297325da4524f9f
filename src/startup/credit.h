// The hidden credit screen, whose text the program carries only scrambled.
#pragma once

#include <array>
#include <string>

#include "platform/machine.h"
#include "startup/program_state.h"

namespace portalix {

extern const std::array<unsigned char, 58> ScrambledCredit;
extern const std::string CreditKey;
extern const std::string CreditDateAndPlace;

// Each byte becomes (byte XOR key byte, the key used again from its start)
// XOR 80h; applying it twice with the same key gives the text back.  An
// empty text or key leaves the text as it is.
void ScrambleText(std::string& text, const std::string& key);

// Shows the credit on a cleared screen and waits up to ten seconds, the
// wait's result in `state.KeyCode`.
void ShowCredit(Machine& m, ProgramState& state);

}  // namespace portalix
