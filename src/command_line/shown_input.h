// What a user typed, shown in a message: made harmless for the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace portalix {

// Control characters and bytes that are not UTF-8 become '?', so an escape
// sequence in the input cannot reach the terminal; more than `longest` code
// points end in "...".
void AppendShownInput(std::string& out, std::string_view input, size_t longest = 60);

// The same, as a string of its own.
std::string ShownInput(std::string_view input, size_t longest = 60);

}  // namespace portalix
