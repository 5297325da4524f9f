// The two boxes pxbox builds from the toolkit's routines beside the prompt
// box: a message with one button, and a gauge whose bar shows a percentage.
// Both look like the prompt box: a rule, the title and a rule on top, the
// message lines, and the button or the bar below them.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace portalix {

// What a box holds below its lines.
struct MessageBoxShape {
    int16_t footWidth = 0;  // the widest thing below the lines
    int16_t footRows = 0;
};
MessageBoxShape MessageShape(const std::string& button);
MessageBoxShape GaugeShape();
MessageBoxShape InfoShape();  // a blank row below the lines

struct MessageBoxLayout {
    int16_t width = 0;  // interior columns
    int16_t top = 0, left = 0, bottom = 0, right = 0;
};

// `placement` as the toolkit reads it: a quadrant, or ROW:COLUMN of the top
// frame line and the first column inside the frame, on `page`.
MessageBoxLayout LayOutMessageBox(const std::vector<std::string>& lines, const std::string& title,
                                  const std::string& placement, const MessageBoxShape& shape,
                                  PageSize page = {});

// The frame with its shadow, the rules, the title and the lines, in the
// colours of `scheme` (as the prompt box's: 0, 1 or any other).
void DrawMessageBox(Machine& m, const MessageBoxLayout& b, int16_t scheme,
                    const std::vector<std::string>& lines, const std::string& title);

// Waits for the button: true when it was pressed (Enter, Space, a click on
// it), false after a cancel (Esc, a click outside the box).
bool MessageBox(Machine& m, const std::vector<std::string>& lines, const std::string& title,
                const std::string& button, int16_t scheme, const std::string& placement);

// Draws the box with its lines and returns at once, leaving it there.
void InfoBox(Machine& m, const std::vector<std::string>& lines, const std::string& title,
             int16_t scheme, const std::string& placement);

// Shows the bar at `percent`, then at each percentage read from `input`, a
// whole number a line (others, and lines longer than a screen line, are
// passed over; values are held to 0-100), until the input ends.
void GaugeBox(Machine& m, const std::vector<std::string>& lines, const std::string& title,
              int16_t scheme, const std::string& placement, int16_t percent, std::istream& input);

}  // namespace portalix
