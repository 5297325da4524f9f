// The nullspace of an integer matrix, exactly: one whole-number vector with
// no common factor per free column of its reduced echelon form.  Worked in
// 64-bit integers with every step checked, and again with GMP integers when
// any step would overflow, so the answer never depends on the sizes.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <vector>

namespace portalix::chem {

using IntegerMatrix = std::vector<std::vector<int64_t>>;  // rows of equal length

std::vector<std::vector<mpz_class>> IntegerNullspace(const IntegerMatrix& matrix, size_t columns);

}  // namespace portalix::chem
