// The fill the cover wipe paints with: empty and black on black until the
// closing sequence sets the light shade in black on cyan.
#pragma once

#include <cstdint>
#include <string>

namespace portalix {

struct CoverFill {
    std::string text;
    int16_t attribute = 0;
};

}  // namespace portalix
