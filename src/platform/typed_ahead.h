// Keys read from the terminal but not used, handed on instead of lost: to a
// program started in this one's place through its environment, and to the
// terminal itself at the end, where the system allows it.
#pragma once

#include <string>
#include <string_view>

namespace portalix {

// The environment variable that carries them to a program started in place
// of this one: the bytes as the terminal sent them, in hexadecimal.
inline constexpr const char* kTypedAheadVariable = "PORTALIX_TYPED_AHEAD";
// More than this was no typing ahead; the rest is dropped.
inline constexpr std::size_t kTypedAheadLimit = 4096;

std::string EncodeTypedAhead(std::string_view bytes);
// The bytes of a variable's value; nothing for a value that is not one.
std::string DecodeTypedAhead(std::string_view hex);

// Takes the bytes left by the program that started this one out of the
// environment, so that they reach this program only.
std::string TakeTypedAhead();

// Puts `bytes` back into the terminal's input, before what is waiting
// there, where the system lets a program do that (TIOCSTI); false if not.
bool ReturnToTerminal(int fd, std::string_view bytes);

}  // namespace portalix
