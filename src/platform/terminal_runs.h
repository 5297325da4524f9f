// Runs of one character, for a terminal that repeats the character just
// written (REP, CSI n b): the character once and then a count, where that
// is shorter than writing it out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal_caps.h"

namespace portalix {

// Whether the terminal repeats `text` as it was written: one printable
// character (no control, no control sequence: a line-drawing set's switch
// is one), a single well-formed UTF-8 character, or ASCII where it repeats
// only that.
bool Repeatable(std::string_view text, Repeats repeats);

// `count` copies of `text` as the character and a repeat of it; none where
// the terminal would not repeat it or writing it out is no longer.
std::optional<std::string> RepeatedRun(std::string_view text, int count, Repeats repeats);

// The bytes of `count` copies of `text`, repeated or written out, the
// shorter way.
size_t RunBytes(std::string_view text, int count, Repeats repeats);

}  // namespace portalix
