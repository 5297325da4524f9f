/*
 * Defines a fill text, empty at first, and its attribute, zero.
 */
#include "startup/cover_fill.h"

namespace portalix {

std::string CoverFillText;
int16_t CoverFillAttribute = 0;

}  // namespace portalix
