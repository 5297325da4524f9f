// A page of the simulated machine's text screen as an SVG picture: each
// cell's character as the PC shows it (code page 437, or the glyph a
// program loaded for that code) in its foreground colour over its
// background, in the PC's 16 colours.
#pragma once

#include <string>

#include "platform/sim_machine.h"

namespace portalix::pictures {

std::string PageSvg(const SimMachine& m, int rows = 25, int columns = 80);

}  // namespace portalix::pictures
