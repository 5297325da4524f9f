/*
 * Finds a basis of the integer vectors that a matrix sends to zero, one vector for each column
 * without a pivot. The same elimination is written once as a template and run first on int64_t,
 * where each operation that could overflow reports it. If one does, that attempt is dropped and
 * the whole calculation starts again with GMP integers. Rows and results are divided by their
 * common factor along the way, which keeps the numbers small and makes the fast run more likely to
 * succeed.
 */
#include "chem/nullspace.h"

#include <numeric>

namespace portalix::chem {

namespace {

// The arithmetic the elimination needs, for int64_t (false on overflow) and
// for mpz_class (never fails).
bool MulSub(int64_t a, int64_t b, int64_t c, int64_t d, int64_t& out) {
    // The products go into locals because Solve passes the same matrix entry as `b` and as `out`.
    int64_t ab, cd;
    return !__builtin_mul_overflow(a, b, &ab) && !__builtin_mul_overflow(c, d, &cd) &&
           !__builtin_sub_overflow(ab, cd, &out);
}
bool MulSub(const mpz_class& a, const mpz_class& b, const mpz_class& c, const mpz_class& d,
            mpz_class& out) {
    out = a * b - c * d;
    return true;
}
bool Mul(int64_t a, int64_t b, int64_t& out) {
    return !__builtin_mul_overflow(a, b, &out);
}
bool Mul(const mpz_class& a, const mpz_class& b, mpz_class& out) {
    out = a * b;
    return true;
}
// |x|, failing only for the one int64_t without a positive counterpart.
bool Abs(int64_t x, int64_t& out) {
    if (x == INT64_MIN) return false;
    out = x < 0 ? -x : x;
    return true;
}
bool Abs(const mpz_class& x, mpz_class& out) {
    out = abs(x);
    return true;
}
int64_t Gcd(int64_t a, int64_t b) {
    return std::gcd(a, b);
}
mpz_class Gcd(const mpz_class& a, const mpz_class& b) {
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return g;
}

// Divides `v` by the gcd of its entries (their content), keeping numbers small.
template <class Z>
bool RemoveContent(std::vector<Z>& v) {
    // Starting from 0 works because gcd(0, x) is x. A row of zeros leaves `g` at 0, and the test
    // below then skips the division.
    Z g = 0;
    for (const Z& x : v) {
        Z a;
        if (!Abs(x, a)) return false;
        g = Gcd(g, a);
    }
    if (g > 1)
        for (Z& x : v) x /= g;
    return true;
}

// Returns false as soon as a number does not fit in Z, and `basis` may then be partly filled. Each
// matrix row needs at least `n` entries. With no rows, every column is free and the result is the
// unit vectors.
template <class Z>
bool Solve(const IntegerMatrix& matrix, size_t n, std::vector<std::vector<Z>>& basis) {
    std::vector<std::vector<Z>> m(matrix.size(), std::vector<Z>(n));
    for (size_t r = 0; r < matrix.size(); ++r)
        for (size_t c = 0; c < n; ++c) m[r][c] = static_cast<long>(matrix[r][c]);
    // Fraction-free reduced echelon form: each pivot row ends up with only
    // its pivot and free columns.
    std::vector<int> pivotOf(n, -1);
    size_t rank = 0;
    for (size_t c = 0; c < n && rank < m.size(); ++c) {
        size_t p = rank;
        while (p < m.size() && m[p][c] == 0) ++p;
        // No row from `rank` down has an entry here, so the column stays free and its `pivotOf`
        // stays -1.
        if (p == m.size()) continue;
        std::swap(m[p], m[rank]);
        const std::vector<Z>& pivot = m[rank];
        // Rows above the pivot are cleared as well as those below. The pivot row itself is
        // skipped, so the reference `pivot` keeps its values throughout the loop.
        for (size_t r = 0; r < m.size(); ++r) {
            if (r == rank || m[r][c] == 0) continue;
            // Copies are needed, because m[r][c] is overwritten when k reaches c. With pivot row
            // (2, 1) and row (3, 4), 2 x (3, 4) - 3 x (2, 1) = (0, 5), which RemoveContent reduces
            // to (0, 1).
            Z a = pivot[c], b = m[r][c];
            for (size_t k = 0; k < n; ++k)
                if (!MulSub(a, m[r][k], b, pivot[k], m[r][k])) return false;
            if (!RemoveContent(m[r])) return false;
        }
        pivotOf[c] = static_cast<int>(rank++);
    }
    for (size_t f = 0; f < n; ++f) {
        if (pivotOf[f] >= 0) continue;
        // x_f = the lcm of the pivots it meets; each pivot column follows.
        Z scale = 1;
        for (size_t c = 0; c < n; ++c) {
            if (pivotOf[c] < 0 || m[pivotOf[c]][f] == 0) continue;
            Z p;
            if (!Abs(m[pivotOf[c]][c], p)) return false;
            // Dividing by the gcd before multiplying gives the lcm without forming the larger full
            // product.
            if (!Mul(scale / Gcd(scale, p), p, scale)) return false;
        }
        std::vector<Z> v(n);
        v[f] = scale;
        for (size_t c = 0; c < n; ++c) {
            if (pivotOf[c] < 0) continue;
            const std::vector<Z>& row = m[pivotOf[c]];
            // Solves row[c] * x_c + row[f] * x_f = 0 for x_c. The division is exact wherever
            // row[f] is not zero, since `scale` is a multiple of those pivots; elsewhere the
            // product is 0 anyway. Rows (2, 0, -2) and (0, 2, -1) give scale 2 and the vector (2,
            // 1, 2).
            if (!Mul(-(scale / row[c]), row[f], v[c])) return false;
        }
        if (!RemoveContent(v)) return false;
        basis.push_back(std::move(v));
    }
    return true;
}

}  // namespace

std::vector<std::vector<mpz_class>> IntegerNullspace(const IntegerMatrix& matrix, size_t columns) {
    std::vector<std::vector<int64_t>> small;
    std::vector<std::vector<mpz_class>> basis;
    if (Solve(matrix, columns, small)) {
        for (const auto& v : small) {
            std::vector<mpz_class>& out = basis.emplace_back();
            out.reserve(v.size());
            for (int64_t x : v) out.emplace_back(static_cast<long>(x));
        }
        return basis;
    }
    // `basis` is still empty here, as the failed run wrote only to `small`. The result needs no
    // check: the mpz_class helpers always return true.
    Solve(matrix, columns, basis);
    return basis;
}

}  // namespace portalix::chem
