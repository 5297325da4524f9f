// A titration curve drawn in character cells for a terminal: pH 0 to 14
// up the side, the titrant's volume along the foot, the end point marked
// (a dotted line at its volume, a mark on the curve); in braille cells of
// 2 x 4 dots, or in plain ASCII, a point a cell.
#pragma once

#include <string>
#include <vector>

#include "chem/titration_curve.h"

namespace portalix::chem {

struct CurvePlotSize {
    int columns = 57;  // odd: the end point at the middle column  // of the plot's area, the axis's
                       // labels aside
    int rows = 15;     // pH 14 at the top row, 0 at the bottom
};

// The plot's lines, UTF-8 (ASCII alone when !unicode), each no wider
// than the columns plus 5 for the pH labels.
std::vector<std::string> CurvePlot(const TitrationCurve& curve, bool unicode,
                                   CurvePlotSize size = {});

// "0.0", "12.5", "25.0", "50.0": a volume in cm3 to the place of the end
// point's last figure, `more` places beyond it (a table's 24.75).
std::string CurveVolumeText(const TitrationCurve& curve, double dm3, int more = 0);

}  // namespace portalix::chem
