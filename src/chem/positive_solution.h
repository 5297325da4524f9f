// Whether a balance with more than one independent solution has one in
// which every species takes part.
#pragma once

#include <vector>

#include "chem/nullspace.h"

namespace portalix::chem {

// Whether some x with matrix x = 0 has every entry positive, entries marked
// `free` being of any sign: an exact linear programme (simplex, Bland's
// rule), for equations with more than one independent balance.
bool HasPositiveSolution(const IntegerMatrix& matrix, size_t columns,
                         const std::vector<bool>& free);

}  // namespace portalix::chem
