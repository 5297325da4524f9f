/*
 * Assigns an oxidation state to each element of a formula, and compares reactants with products to
 * find what is oxidised and reduced. Work holds the states and their known flags in parallel
 * vectors. OxidationStates fills them by rules in a fixed order, and SolveLast uses the charge
 * once a single element is left. The order decides the answer: the oxygen and halide rules run
 * only after the sum has been tried. States reach the caller only if they add up to the charge.
 * RedoxChanges runs this for each species, then pairs the states of the same element across the
 * equation.
 */
#include "chem/oxidation.h"

#include <algorithm>
#include <numeric>

#include "chem/molar_mass_steps.h"

namespace portalix::chem {

namespace {

constexpr ElementId kOxygen = 8;
constexpr ElementId kFluorine = 9;

// Hydrogen is left out of the list because it has rules of its own, and ids from kDeuterium up
// never match, whatever atomic number they carry.
bool InGroup1(const Element& e) {
    static constexpr int kNumbers[] = {3, 11, 19, 37, 55, 87};
    return e.id < kDeuterium && std::find(std::begin(kNumbers), std::end(kNumbers),
                                          e.atomicNumber) != std::end(kNumbers);
}

bool InGroup2(const Element& e) {
    static constexpr int kNumbers[] = {4, 12, 20, 38, 56, 88};
    return e.id < kDeuterium && std::find(std::begin(kNumbers), std::end(kNumbers),
                                          e.atomicNumber) != std::end(kNumbers);
}

bool IsHydrogen(ElementId id) {
    return id == kHydrogen || id == kDeuterium || id == kTritium;
}

bool IsMetal(const Element& e) {
    // Nonmetals and metalloids; every other element is a metal.
    static constexpr int kNonmetals[] = {1,  2,  5,  6,  7,  8,  9,  10, 14, 15, 16, 17,
                                         18, 32, 33, 34, 35, 36, 51, 52, 53, 54, 85, 86};
    // Works by exclusion, so a number not listed counts as a metal: 26 does, 14 does not.
    return std::find(std::begin(kNonmetals), std::end(kNonmetals), e.atomicNumber) ==
           std::end(kNonmetals);
}

bool IsHeavyHalogen(ElementId id) {
    return id == 17 || id == 35 || id == 53;
}

// Keeps the one form that the defaulted == relies on: sign on the numerator, lowest terms. 8/-4
// becomes -8/4 and then -2/1, and since gcd(0, 3) is 3, 0/3 becomes 0/1. The denominator must not
// be 0.
OxidationState Make(int64_t numerator, int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const int64_t g = std::gcd(numerator, denominator);
    return g > 1 ? OxidationState{numerator / g, denominator / g}
                 : OxidationState{numerator, denominator};
}

struct Work {
    const Formula& formula;
    std::vector<ElementState> states;  // as written
    std::vector<bool> known;

    bool Has(ElementId id) const {
        return std::any_of(states.begin(), states.end(),
                           [&](const ElementState& s) { return s.element == id; });
    }
    size_t Unknown() const {
        return static_cast<size_t>(std::count(known.begin(), known.end(), false));
    }
    // Looked up by element, not by index, because states follow the written order and
    // formula.atoms need not.
    int64_t Count(size_t i) const {
        for (const AtomCount& a : formula.atoms)
            if (a.element == states[i].element) return a.count;
        return 0;
    }
    // Only the pointer to the rule text is kept, so it must outlive the result; the callers pass
    // string literals.
    void Set(size_t i, int64_t value, const char* rule) {
        states[i].state = Make(value, 1);
        states[i].rule = rule;
        known[i] = true;
    }
    // The one element left takes what makes the sum the charge.
    bool SolveLast() {
        // With none left there is nothing to solve, and with two or more the sum cannot tell them
        // apart. Both cases return false and change nothing.
        if (Unknown() != 1) return false;
        // Sum of the known, as a fraction over the product of denominators (all 1 here).
        int64_t sum = 0;
        size_t last = 0;
        for (size_t i = 0; i < states.size(); ++i) {
            if (!known[i]) {
                last = i;
                continue;
            }
            sum += states[i].state.numerator * Count(i);
        }
        // In Fe3O4 oxygen is known and gives 4 x -2 = -8, so iron gets (0 + 8) / 3 = +8/3.
        states[last].state = Make(formula.charge - sum, Count(last));
        // Affects the label only: oxygen that the sum puts at -2, as in H2O, is shown under the
        // familiar rule.
        const bool usualOxygen =
            states[last].element == kOxygen && states[last].state == OxidationState{-2, 1};
        states[last].rule = usualOxygen ? "O is -2" : "the sum equals the charge";
        known[last] = true;
        return true;
    }
};

}  // namespace

std::string OxidationState::Text() const {
    if (numerator == 0) return "0";
    std::string text = numerator > 0 ? "+" : "-";
    text += std::to_string(numerator > 0 ? numerator : -numerator);
    if (denominator != 1) text += "/" + std::to_string(denominator);
    return text;
}

// Comparing as doubles decides only the direction of a change; RedoxChanges has already ruled out
// equality on the exact fractions.
bool OxidationState::Below(const OxidationState& other) const {
    return Value() < other.Value();
}

// On failure assigned stays false, states and working stay empty, and reason says why.
OxidationResult OxidationStates(const Formula& formula) {
    OxidationResult result;
    if (formula.IsElectron() || formula.atoms.empty()) {
        result.reason = "the electron has no oxidation state";
        return result;
    }
    Work w{formula, {}, {}};
    for (const AtomCount& a : AtomsAsWritten(formula)) w.states.push_back({a.element, {}, ""});
    w.known.assign(w.states.size(), false);

    if (w.states.size() == 1) {
        // An uncombined element, or a simple ion (O2^2- and Hg2^2+ share the charge).
        w.SolveLast();
        // Replaces the label that SolveLast chose but keeps its value: for O2^2- that is -2 / 2 =
        // -1 per atom.
        w.states[0].rule = formula.charge ? "a simple ion has its charge" : "an element alone is 0";
    } else {
        // The second test keeps a formula of hydrogen isotopes alone from passing as a hydride.
        // LiAlH4 passes both: Li is +1, H is -1, and the sum then gives Al 0 - (1 - 4) = +3.
        const bool metalHydride =
            std::all_of(w.states.begin(), w.states.end(),
                        [](const auto& s) {
                            return IsHydrogen(s.element) || IsMetal(ElementById(s.element));
                        }) &&
            std::any_of(w.states.begin(), w.states.end(),
                        [](const auto& s) { return !IsHydrogen(s.element); });
        for (size_t i = 0; i < w.states.size(); ++i) {
            const Element& e = ElementById(w.states[i].element);
            if (e.id == kFluorine)
                w.Set(i, -1, "F is -1");
            else if (InGroup1(e))
                w.Set(i, 1, "group 1 is +1");
            else if (InGroup2(e))
                w.Set(i, 2, "group 2 is +2");
            else if (IsHydrogen(e.id))
                metalHydride ? w.Set(i, -1, "H is -1 in a metal hydride") : w.Set(i, 1, "H is +1");
        }
        // Tried before oxygen is fixed at -2, or peroxides would come out wrong: in H2O2 hydrogen
        // gives +2, so each O is -2 / 2 = -1.
        if (!w.SolveLast()) {
            // KMnO4 gets here with Mn and O open. O becomes -2, and the sum gives Mn 0 - (1 - 8) =
            // +7.
            for (size_t i = 0; i < w.states.size(); ++i)
                if (!w.known[i] && w.states[i].element == kOxygen) w.Set(i, -2, "O is -2");
            // Reached with elements still open, as in FeCl3, where Cl becomes -1 and Fe +3. If all
            // are already known, SolveLast also returns false, and the loop finds nothing to set.
            if (!w.SolveLast() && !w.Has(kOxygen) && !w.Has(kFluorine)) {
                for (size_t i = 0; i < w.states.size(); ++i)
                    if (!w.known[i] && IsHeavyHalogen(w.states[i].element))
                        w.Set(i, -1, "a halide is -1");
                w.SolveLast();
            }
        }
    }
    if (w.Unknown() > 0) {
        std::string left;
        for (size_t i = 0; i < w.states.size(); ++i)
            if (!w.known[i])
                left += (left.empty() ? "" : ", ") +
                        std::string(ElementById(w.states[i].element).symbol);
        result.reason =
            "cannot be assigned by the rules: " + left + " could each take several states";
        return result;
    }
    // Every rule gave a state: they must still add up to the charge.
    // Each element's share is whole: an average's denominator divides its count.
    int64_t total = 0;
    for (size_t i = 0; i < w.states.size(); ++i) {
        const OxidationState& s = w.states[i].state;
        total += s.numerator * (w.Count(i) / s.denominator);
    }
    // This can fail when fixed rules alone set all the states: in ICl both elements become -1, a
    // sum of -2 against a charge of 0.
    const OxidationState sum = Make(total, 1);
    if (!(sum == Make(formula.charge, 1))) {
        result.reason = "cannot be assigned by the rules: they give a sum of " + sum.Text() +
                        ", not the charge " + Make(formula.charge, 1).Text();
        return result;
    }
    result.assigned = true;
    // Copied only after the check, so a caller that loops over the states of an unassigned result
    // sees none.
    result.states = w.states;
    std::string check;
    for (size_t i = 0; i < w.states.size(); ++i) {
        const ElementState& s = w.states[i];
        const std::string symbol(ElementById(s.element).symbol);
        result.working.steps.push_back(symbol + " " + s.state.Text() + " (" + s.rule + ")");
        const int64_t n = w.Count(i);
        // A count of 1 is left out, so KMnO4 reads "(+1) + (+7) + 4 x (-2)".
        check += (check.empty() ? "" : " + ") + (n != 1 ? std::to_string(n) + " x " : "") + "(" +
                 s.state.Text() + ")";
        if (s.state.denominator != 1)
            result.working.notes.push_back(symbol + " " + s.state.Text() +
                                           " is an average: its atoms do not all have one state");
    }
    result.working.steps.push_back("check: " + check + " = " + sum.Text());
    return result;
}

RedoxResult RedoxChanges(const Equation& equation) {
    RedoxResult r;
    for (const Species& s : equation.species) {
        // Pushed even when nothing could be assigned, so that r.species and equation.species share
        // their indices.
        r.species.push_back(OxidationStates(s.formula));
        const OxidationResult& o = r.species.back();
        if (!o.assigned && !s.formula.IsElectron())
            r.working.notes.push_back(s.formula.plain + ": " + o.reason);
        std::string line = s.formula.plain + ":";
        for (const ElementState& e : o.states)
            line += " " + std::string(ElementById(e.element).symbol) + " " + e.state.Text();
        if (o.assigned) r.working.steps.push_back(line);
    }
    // Each assigned reactant is compared with each assigned product, so one element may be listed
    // in both directions. In H2O2 -> H2O + O2, oxygen at -1 is reduced to -2 and oxidised to 0.
    for (size_t a = 0; a < equation.species.size(); ++a) {
        if (equation.species[a].side != Side::Reactant || !r.species[a].assigned) continue;
        for (size_t b = 0; b < equation.species.size(); ++b) {
            if (equation.species[b].side != Side::Product || !r.species[b].assigned) continue;
            for (const ElementState& from : r.species[a].states) {
                for (const ElementState& to : r.species[b].states) {
                    if (from.element != to.element || from.state == to.state) continue;
                    StateChange change{from.element, from.state, to.state, a, b};
                    (from.state.Below(to.state) ? r.oxidised : r.reduced).push_back(change);
                }
            }
        }
    }
    auto describe = [&](const StateChange& c, const char* what) {
        r.working.steps.push_back(std::string(ElementById(c.element).symbol) + " is " + what +
                                  ": " + c.from.Text() + " in " +
                                  equation.species[c.reactant].formula.plain + " to " +
                                  c.to.Text() + " in " + equation.species[c.product].formula.plain);
    };
    for (const StateChange& c : r.oxidised) describe(c, "oxidised");
    for (const StateChange& c : r.reduced) describe(c, "reduced");
    if (r.oxidised.empty() && r.reduced.empty())
        r.working.notes.push_back("no element changes its oxidation state: not a redox reaction");
    return r;
}

}  // namespace portalix::chem
