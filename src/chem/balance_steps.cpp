/*
 * Writes a balance out as lines of text. Cancelled species are noted first and dropped; the rest
 * are listed in `kept`, and a species' place there fixes its letter in the unknowns, the rows and
 * the solution line alike. Each element, and then the charge if there is any, gives one row and
 * adds its totals to `check`, which goes out last.
 */
#include "chem/balance_steps.h"

#include <gmpxx.h>

#include <algorithm>

namespace portalix::chem {

namespace {

// a, b, ... z, then x27, x28, ...
std::string Letter(size_t index) {
    // Index 25 gives z and index 26 gives x27: the number is the unknown's place counted from 1.
    if (index < 26) return std::string(1, static_cast<char>('a' + index));
    return "x" + std::to_string(index + 1);
}

// "2a + c" for the terms of one side, each count times its letter.
std::string SideSum(const std::vector<std::pair<int64_t, size_t>>& terms) {
    std::string text;
    for (const auto& [count, index] : terms) {
        const bool negative = count < 0;
        // The sign goes into the joiner, so only the size is written, and a size of 1 is left out:
        // counts 2 and -1 of a and b give "2a - b".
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
    // Coefficients are matched to species by position, so lists of different lengths give no
    // steps.
    if (coefficients.size() != equation.species.size()) return steps;
    // A species cancelled against the other side (coefficient 0) has no
    // letter: the letter on the side it is left on is its net change.
    std::vector<size_t> kept;
    for (size_t i = 0; i < equation.species.size(); ++i) {
        if (coefficients[i] != "0") {
            kept.push_back(i);
            continue;
        }
        // A species with no net change has 0 on both sides and comes up twice here, hence the
        // search before adding.
        const std::string said =
            equation.species[i].formula.plain + " on both sides: only its net change is balanced";
        if (std::find(steps.begin(), steps.end(), said) == steps.end()) steps.push_back(said);
    }
    std::string unknowns;
    for (size_t k = 0; k < kept.size(); ++k) {
        const Species& s = equation.species[kept[k]];
        if (k > 0) unknowns += s.side != equation.species[kept[k - 1]].side ? " -> " : " + ";
        unknowns += Letter(k) + " " + s.formula.plain;
    }
    steps.push_back(unknowns);

    // The elements in the order first written, then the charge.
    std::vector<ElementId> elements;
    bool charged = false;
    for (size_t i : kept) {
        const Formula& f = equation.species[i].formula;
        // The electron is asked for separately so that a charge row is written even if its
        // formula's `charge` is 0.
        charged = charged || f.charge != 0 || f.IsElectron();
        for (const AtomCount& a : f.atoms)
            if (std::find(elements.begin(), elements.end(), a.element) == elements.end())
                elements.push_back(a.element);
    }
    std::string check;
    // For H2 + O2 -> H2O with 2, 1, 2 the row of H is "2a = 2c" and adds "H 4 = 4" to `check`. The
    // totals are written, not compared.
    auto row = [&](const std::string& name, auto countIn) {
        std::vector<std::pair<int64_t, size_t>> sides[2];
        mpz_class totals[2];
        for (size_t k = 0; k < kept.size(); ++k) {
            const Species& s = equation.species[kept[k]];
            const int64_t n = countIn(s.formula);
            if (n == 0) continue;
            const int side = s.side == Side::Product ? 1 : 0;
            sides[side].push_back({n, k});
            // Coefficients may exceed 64 bits, so the totals are GMP integers. The count goes over
            // as text, which does not depend on int64_t being a type GMP's class can be made from.
            totals[side] += mpz_class(coefficients[kept[k]]) * mpz_class(std::to_string(n));
        }
        steps.push_back(name + ": " + SideSum(sides[0]) + " = " + SideSum(sides[1]));
        check += (check.empty() ? "" : ", ") + name + " " + totals[0].get_str() + " = " +
                 totals[1].get_str();
    };
    for (ElementId e : elements)
        row(std::string(ElementById(e).symbol), [e](const Formula& f) {
            // The first entry found is taken as the whole count, so a formula must hold each
            // element once.
            for (const AtomCount& a : f.atoms)
                if (a.element == e) return a.count;
            return int64_t{0};
        });
    if (charged)
        row("charge", [](const Formula& f) {
            return f.IsElectron() ? -f.electrons : static_cast<int64_t>(f.charge);
        });
    std::string solution = "smallest whole numbers: ";
    for (size_t k = 0; k < kept.size(); ++k)
        solution += (k ? ", " : "") + Letter(k) + " = " + coefficients[kept[k]];
    steps.push_back(solution);
    steps.push_back("check: " + check);
    return steps;
}

}  // namespace portalix::chem
