#include "chem/balance.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>

#include "chem/nullspace.h"

namespace portalix::chem {

namespace {

bool SameSubstance(const Formula& a, const Formula& b) {
    if (a.charge != b.charge || a.electrons != b.electrons || a.atoms.size() != b.atoms.size())
        return false;
    for (size_t i = 0; i < a.atoms.size(); ++i)
        if (a.atoms[i].element != b.atoms[i].element || a.atoms[i].count != b.atoms[i].count)
            return false;
    return true;
}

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
                    SameSubstance(s.formula, equation.species[j].formula)) {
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

    // Species every balance leaves out.
    bool onlyMerged = std::all_of(all.begin(), all.end(), [](const Column& c) { return c.merged; });
    for (size_t c = 0; c < n && !onlyMerged; ++c) {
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
            // Net change of a substance on both sides.
            coefficients[column.species[0]] = v[c] > 0 ? v[c] + 1 : mpz_class(1);
            coefficients[column.species[1]] = v[c] < 0 ? 1 - v[c] : mpz_class(1);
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
