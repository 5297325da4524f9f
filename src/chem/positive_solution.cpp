// x > 0 exists exactly when x >= 1 does (scale it), so with x = y + 1 the
// question is whether  A y = -A 1, y >= 0  is feasible: phase one of the
// simplex method over exact rationals.
#include "chem/positive_solution.h"

#include <gmpxx.h>

namespace portalix::chem {

bool HasPositiveSolution(const IntegerMatrix& matrix, size_t columns,
                         const std::vector<bool>& free) {
    size_t rows = matrix.size();
    // Variables: y_c for each fixed-sign column, u_c and w_c (x = u - w) for a free one.
    size_t variables = 0;
    for (size_t c = 0; c < columns; ++c) variables += free[c] ? 2 : 1;
    size_t width = variables + rows + 1;  // then the artificials, then the right-hand side
    size_t rhs = width - 1;
    std::vector<std::vector<mpq_class>> t(rows, std::vector<mpq_class>(width));
    for (size_t r = 0; r < rows; ++r) {
        size_t v = 0;
        mpz_class b = 0;
        for (size_t c = 0; c < columns; ++c) {
            long a = static_cast<long>(matrix[r][c]);
            t[r][v++] = a;
            if (free[c])
                t[r][v++] = -a;
            else
                b -= a;
        }
        t[r][rhs] = b;
        if (b < 0)
            for (mpq_class& x : t[r]) x = -x;
        t[r][variables + r] = 1;
    }
    // The objective row: reduced costs of minimising the sum of the artificials.
    std::vector<mpq_class> z(width);
    for (size_t r = 0; r < rows; ++r)
        for (size_t j = 0; j < width; ++j)
            if (j < variables || j == rhs) z[j] -= t[r][j];
    std::vector<size_t> basis(rows);
    for (size_t r = 0; r < rows; ++r) basis[r] = variables + r;

    for (;;) {
        size_t enter = width;
        for (size_t j = 0; j < rhs && enter == width; ++j)
            if (z[j] < 0) enter = j;
        if (enter == width) break;
        size_t leave = rows;
        mpq_class best;
        for (size_t r = 0; r < rows; ++r) {
            if (t[r][enter] <= 0) continue;
            mpq_class ratio = t[r][rhs] / t[r][enter];
            if (leave == rows || ratio < best || (ratio == best && basis[r] < basis[leave])) {
                leave = r;
                best = ratio;
            }
        }
        if (leave == rows) return true;  // unbounded below 0 cannot happen; be safe
        mpq_class pivot = t[leave][enter];
        for (mpq_class& x : t[leave]) x /= pivot;
        for (size_t r = 0; r < rows; ++r) {
            if (r == leave || t[r][enter] == 0) continue;
            mpq_class factor = t[r][enter];
            for (size_t j = 0; j < width; ++j) t[r][j] -= factor * t[leave][j];
        }
        mpq_class factor = z[enter];
        for (size_t j = 0; j < width; ++j) z[j] -= factor * t[leave][j];
        basis[leave] = enter;
    }
    return z[rhs] == 0;
}

}  // namespace portalix::chem
