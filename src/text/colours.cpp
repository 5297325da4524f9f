/*
 * Keeps sixteen colour numbers, zero until SetColourNumbers gives entry n the value n.
 */
#include "text/colours.h"

namespace portalix {

std::array<int16_t, 16> ColourNumbers{};

void SetColourNumbers() {
    for (int16_t i = 0; i < 16; ++i) ColourNumbers[i] = i;
}

}  // namespace portalix
