// The fill the cover wipe paints with: empty and black on black until the
// closing sequence sets the light shade in black on cyan.
#pragma once

#include <cstdint>
#include <string>

namespace portalix {

extern std::string CoverFillText;
extern int16_t CoverFillAttribute;

}  // namespace portalix
