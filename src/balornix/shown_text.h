// Text put in front of people: columns padded by what a terminal shows
// (one column per code point), and input echoed in messages made harmless.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace portalix {

// Columns the UTF-8 text takes (subscripts and superscripts take one).
size_t DisplayWidth(std::string_view text);

// `text` and spaces up to `width` columns, or right-aligned: spaces first.
void AppendPadded(std::string& out, std::string_view text, size_t width);
void AppendRightAligned(std::string& out, std::string_view text, size_t width);

// What a user typed, for a message: control characters and bytes that are
// not UTF-8 become '?', so an escape sequence in the input cannot reach the
// terminal; more than `longest` code points end in "...".
void AppendShownInput(std::string& out, std::string_view input, size_t longest = 60);

}  // namespace portalix
