#include "chem/balance.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>

#include "chem/nullspace.h"
#include "chem/positive_solution.h"

namespace portalix::chem {

namespace {

// The columns of the element-and-charge matrix: one per species, except that
// a substance on both sides is one column holding its net change.
struct Column {
    std::vector<size_t> species;                // the reactant occurrence first when merged
    std::array<int64_t, kElementIds> counts{};  // index 0: the charge; reactants +, products -
    // On both sides: the column's unknown is its net consumption, of any sign.
    bool merged = false;
};

std::vector<Column> MakeColumns(const Equation& equation) {
    std::vector<Column> columns;
    std::vector<bool> used(equation.species.size());
    for (size_t i = 0; i < equation.species.size(); ++i) {
        if (used[i]) continue;
        Column column;
        column.species.push_back(i);
        const Species& s = equation.species[i];
        if (s.side == Side::Reactant) {
            for (size_t j = i + 1; j < equation.species.size(); ++j)
                if (!used[j] && equation.species[j].side == Side::Product &&
                    SameSpecies(s.formula, equation.species[j].formula)) {
                    column.species.push_back(j);
                    used[j] = true;
                    break;
                }
        }
        column.merged = column.species.size() > 1;
        int64_t sign = s.side == Side::Reactant ? 1 : -1;
        for (const AtomCount& atom : s.formula.atoms)
            column.counts[atom.element] = sign * atom.count;
        column.counts[0] = sign * s.formula.charge;
        columns.push_back(column);
    }
    return columns;
}

std::string SpeciesName(const Equation& equation, size_t index) {
    return equation.species[index].formula.plain;
}

// Whether each vector, its sign flipped if need be, has no negative entry
// outside the free columns: each then reads as a reaction as written.
bool MakeForward(std::vector<std::vector<mpz_class>>& basis, const std::vector<bool>& free) {
    for (std::vector<mpz_class>& v : basis) {
        bool negative = false, positive = false;
        for (size_t c = 0; c < v.size(); ++c) {
            if (free[c]) continue;
            negative = negative || v[c] < 0;
            positive = positive || v[c] > 0;
        }
        if (negative && positive) return false;
        if (negative)
            for (mpz_class& z : v) z = -z;
    }
    return true;
}

// A basis of balances that each read forward, when the nullspace has one
// among the bases that choosing other free columns gives (tried for small
// equations only: the choices grow fast); empty when none is found.
std::vector<std::vector<mpz_class>> ForwardBasis(const IntegerMatrix& m, size_t n,
                                                 const std::vector<bool>& free) {
    std::vector<std::vector<mpz_class>> basis = IntegerNullspace(m, n);
    constexpr size_t kMaxColumns = 24, kMaxTries = 400;
    if (MakeForward(basis, free)) return basis;
    if (n > kMaxColumns) return {};
    size_t k = basis.size();
    // Choices of k columns to be last, in lexicographic order.
    std::vector<size_t> last(k);
    for (size_t i = 0; i < k; ++i) last[i] = i;
    for (size_t tries = 0; tries < kMaxTries; ++tries) {
        std::vector<size_t> order;
        for (size_t c = 0; c < n; ++c)
            if (std::find(last.begin(), last.end(), c) == last.end()) order.push_back(c);
        order.insert(order.end(), last.begin(), last.end());
        IntegerMatrix permuted(m.size(), std::vector<int64_t>(n));
        for (size_t r = 0; r < m.size(); ++r)
            for (size_t c = 0; c < n; ++c) permuted[r][c] = m[r][order[c]];
        std::vector<std::vector<mpz_class>> candidate = IntegerNullspace(permuted, n);
        for (std::vector<mpz_class>& v : candidate) {
            std::vector<mpz_class> unpermuted(n);
            for (size_t c = 0; c < n; ++c) unpermuted[order[c]] = v[c];
            v = std::move(unpermuted);
        }
        if (MakeForward(candidate, free)) return candidate;
        // The next choice.
        size_t i = k;
        while (i > 0 && last[i - 1] == n - k + i - 1) --i;
        if (i == 0) break;
        ++last[i - 1];
        for (size_t j = i; j < k; ++j) last[j] = last[j - 1] + 1;
    }
    return {};
}

}  // namespace

BalanceResult Balance(const Equation& equation) {
    BalanceResult result;
    std::vector<Column> all = MakeColumns(equation);
    std::vector<const Column*> columns;
    for (const Column& c : all) columns.push_back(&c);

    // Rows: the elements (and the charge) that occur at all.
    std::vector<int> rows;
    for (int i = 0; i < kElementIds; ++i)
        for (const Column* c : columns)
            if (c->counts[i] != 0) {
                rows.push_back(i);
                break;
            }

    size_t n = columns.size();
    IntegerMatrix m(rows.size(), std::vector<int64_t>(n));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < n; ++c) m[r][c] = columns[c]->counts[rows[r]];
    std::vector<std::vector<mpz_class>> basis = IntegerNullspace(m, n);

    if (std::all_of(all.begin(), all.end(), [](const Column& c) { return c.merged; })) {
        result.reason = "every species is on both sides: nothing changes";
        return result;
    }
    // Species every balance leaves out.
    for (size_t c = 0; c < n; ++c) {
        if (columns[c]->merged) continue;
        bool always0 =
            std::all_of(basis.begin(), basis.end(), [c](const auto& v) { return v[c] == 0; });
        if (always0) {
            result.reason =
                basis.empty()
                    ? "no balance exists: no coefficients conserve every element and the charge"
                    : SpeciesName(equation, columns[c]->species[0]) +
                          " cannot take part: its coefficient must be 0";
            return result;
        }
    }

    if (basis.size() > 1) {
        std::vector<bool> free(n);
        for (size_t c = 0; c < n; ++c) free[c] = columns[c]->merged;
        if (!HasPositiveSolution(m, n, free)) {
            result.reason = "no balance with every species on its side";
            return result;
        }
        std::vector<std::vector<mpz_class>> forward = ForwardBasis(m, n, free);
        if (!forward.empty()) basis = std::move(forward);
        result.status = BalanceStatus::NotUnique;
        result.reason = std::to_string(basis.size()) +
                        " independent balances: any combination of them balances";
        for (const auto& v : basis) {
            std::vector<std::string> entries(equation.species.size(), "0");
            for (size_t c = 0; c < n; ++c) entries[columns[c]->species[0]] = v[c].get_str();
            result.basis.push_back(entries);
        }
        return result;
    }

    std::vector<mpz_class> v = basis.empty() ? std::vector<mpz_class>(n) : basis[0];
    bool anyPositive = false, anyNegative = false;
    size_t first = n;
    for (size_t c = 0; c < n; ++c) {
        if (columns[c]->merged) continue;
        if (first == n) first = c;
        anyPositive = anyPositive || v[c] > 0;
        anyNegative = anyNegative || v[c] < 0;
    }
    if (anyPositive && anyNegative) {
        // Make the first species positive and name one that would change sides.
        if (v[first] < 0)
            for (mpz_class& z : v) z = -z;
        for (size_t c = 0; c < n; ++c)
            if (!columns[c]->merged && v[c] < 0) {
                result.reason = "no balance with every species on its side: " +
                                SpeciesName(equation, columns[c]->species[0]) +
                                " would have to be on the other side";
                return result;
            }
    }
    if (anyNegative)
        for (mpz_class& z : v) z = -z;

    std::vector<mpz_class> coefficients(equation.species.size());
    for (size_t c = 0; c < n; ++c) {
        const Column& column = *columns[c];
        if (column.species.size() == 1) {
            coefficients[column.species[0]] = v[c];
        } else {
            // A substance on both sides: its net change, on the side it is
            // on, and 0 (cancelled) on the other.
            coefficients[column.species[0]] = v[c] > 0 ? v[c] : mpz_class(0);
            coefficients[column.species[1]] = v[c] < 0 ? mpz_class(-v[c]) : mpz_class(0);
        }
    }
    result.status = BalanceStatus::Balanced;
    for (const mpz_class& z : coefficients) {
        result.coefficients.push_back(z.get_str());
        result.values.push_back(z.get_d());
    }
    return result;
}

}  // namespace portalix::chem
