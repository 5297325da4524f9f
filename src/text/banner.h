// A six-row band across the screen with one line of text centred in it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace portalix {

void DrawBanner(Machine& m, const std::string& text, int16_t baseRow, int16_t& status);

}  // namespace portalix
