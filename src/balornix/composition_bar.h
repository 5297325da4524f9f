// balornix mass --bar: the composition by mass drawn, one bar an element,
// 40 columns to 100 % (in eighths of a column with block characters, in
// whole columns of # in ASCII), so that the heaviest part shows at a glance.
#pragma once

#include <string>

#include "balornix/text_style.h"
#include "chem/formula.h"

namespace portalix {

inline constexpr int kBarColumns = 40;

void AppendCompositionBar(std::string& out, const chem::Formula& formula, FormulaStyle style);

}  // namespace portalix
