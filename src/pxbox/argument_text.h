// Texts from the command line made into screen texts: UTF-8 read and each
// character put in its code page 437 code.
#pragma once

#include <string>
#include <string_view>

namespace portalix {

// Characters that code page 437 lacks, and bytes that are not UTF-8, become
// "?"; control characters become blanks.
std::string ArgumentText(std::string_view utf8);

// The way back, for answers: each code as the UTF-8 of the character the
// screen shows for it.
std::string ScreenTextUtf8(std::string_view text);

}  // namespace portalix
