/*
 * Turns coefficients that are already known into lines of working; nothing is solved here. The
 * species are lettered by position, and those letters tie the unknowns line, the conservation
 * equations and the solution line together. One pass over the species per element, and one for the
 * charge, yields both an equation in letters and a numeric total for each side. For H2 + O2 -> H2O
 * with 2, 1, 2 the rows are "H: 2a = 2c" and "O: 2b = c", and the check reads "H 4 = 4, O 2 = 2".
 */
#include "chem/balance_steps.h"

#include <gmpxx.h>

#include <algorithm>

namespace portalix::chem {

namespace {

// a, b, ... z, then x27, x28, ...
std::string Letter(size_t index) {
    if (index < 26) return std::string(1, static_cast<char>('a' + index));
    return "x" + std::to_string(index + 1);
}

// "2a + c" for the terms of one side, each count times its letter.
std::string SideSum(const std::vector<std::pair<int64_t, size_t>>& terms) {
    std::string text;
    for (const auto& [count, index] : terms) {
        // The sign is split from the size so that it can act as the joining operator: counts -1
        // and 2 give "-a + 2b", not "-1a + 2b".
        const bool negative = count < 0;
        const int64_t size = negative ? -count : count;
        if (text.empty())
            text += negative ? "-" : "";
        else
            text += negative ? " - " : " + ";
        if (size != 1) text += std::to_string(size);
        text += Letter(index);
    }
    return text.empty() ? "0" : text;
}

}  // namespace

std::vector<std::string> BalanceSteps(const Equation& equation,
                                      const std::vector<std::string>& coefficients) {
    std::vector<std::string> steps;
    const size_t count = equation.species.size();
    // A count mismatch yields no steps, which also keeps the indexing by species below in range.
    if (coefficients.size() != count) return steps;
    std::vector<std::string> letters;
    for (size_t i = 0; i < count; ++i) letters.push_back(Letter(i));
    std::string unknowns;
    for (size_t i = 0; i < count; ++i) {
        const Species& s = equation.species[i];
        // An arrow appears at each change of side, so a single arrow relies on reactants being
        // listed together before products.
        if (i > 0) unknowns += s.side != equation.species[i - 1].side ? " -> " : " + ";
        unknowns += letters[i] + " " + s.formula.plain;
    }
    steps.push_back(unknowns);

    // The elements in the order first written, then the charge.
    std::vector<ElementId> elements;
    bool charged = false;
    for (const Species& s : equation.species) {
        charged = charged || s.formula.charge != 0 || s.formula.IsElectron();
        for (const AtomCount& a : s.formula.atoms)
            if (std::find(elements.begin(), elements.end(), a.element) == elements.end())
                elements.push_back(a.element);
    }
    std::string check;
    auto row = [&](const std::string& name, auto countIn) {
        std::vector<std::pair<int64_t, size_t>> sides[2];
        mpz_class totals[2];
        for (size_t i = 0; i < count; ++i) {
            const int64_t n = countIn(equation.species[i].formula);
            if (n == 0) continue;
            const int side = equation.species[i].side == Side::Product ? 1 : 0;
            sides[side].push_back({n, i});
            // Summed in GMP because coefficients may exceed 64 bits; each must be whole-number
            // text, or the mpz_class constructor throws.
            totals[side] += mpz_class(coefficients[i]) * mpz_class(std::to_string(n));
        }
        steps.push_back(name + ": " + SideSum(sides[0]) + " = " + SideSum(sides[1]));
        check += (check.empty() ? "" : ", ") + name + " " + totals[0].get_str() + " = " +
                 totals[1].get_str();
    };
    for (ElementId e : elements)
        row(std::string(ElementById(e).symbol), [e](const Formula& f) {
            for (const AtomCount& a : f.atoms)
                if (a.element == e) return a.count;
            return int64_t{0};
        });
    if (charged)
        row("charge", [](const Formula& f) {
            // An electron's charge comes from its electron count, negated, not from the charge
            // field.
            return f.IsElectron() ? -f.electrons : static_cast<int64_t>(f.charge);
        });
    std::string solution = "smallest whole numbers: ";
    for (size_t i = 0; i < count; ++i)
        solution += (i ? ", " : "") + letters[i] + " = " + coefficients[i];
    steps.push_back(solution);
    steps.push_back("check: " + check);
    return steps;
}

}  // namespace portalix::chem
