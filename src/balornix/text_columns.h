// Text put in front of people: columns padded by what a terminal shows
// (one column per code point).  Input echoed in messages is made harmless
// by command_line/shown_input.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "command_line/shown_input.h"

namespace portalix {

// Columns the UTF-8 text takes (subscripts and superscripts take one).
size_t DisplayWidth(std::string_view text);

// `text` and spaces up to `width` columns, or right-aligned: spaces first.
void AppendPadded(std::string& out, std::string_view text, size_t width);
void AppendRightAligned(std::string& out, std::string_view text, size_t width);

}  // namespace portalix
