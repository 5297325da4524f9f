// A titration curve as an SVG picture for a worksheet: the axes (pH 0 to
// 14, the titrant's volume), the curve, the table's points as dots and the
// end point marked.
#pragma once

#include <string>

#include "chem/titration_curve.h"

namespace portalix::chem {

std::string CurveSvg(const TitrationCurve& curve);

}  // namespace portalix::chem
