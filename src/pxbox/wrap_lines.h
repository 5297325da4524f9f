// Message lines fitted to the width of a box: a longer line is broken at
// its last blank that keeps the part within the width, and a word longer
// than the width is broken where the width ends.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace portalix {

std::vector<std::string> WrapLines(const std::vector<std::string>& lines, size_t width);

}  // namespace portalix
