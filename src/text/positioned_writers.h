// Positioned writers of the main module, over the text screen operations.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace portalix {

void PrintAt(Machine& m, const std::string& text, int row, int column, int attribute);
void PrintAtBlink(Machine& m, const std::string& text, int row, int column, int attribute,
                  int blink);
void ClearWindowInterior(Machine& m, int frameTop, int frameBottom, int frameLeft, int frameRight,
                         int background);
void ShowContinuePrompt(Machine& m);

}  // namespace portalix
