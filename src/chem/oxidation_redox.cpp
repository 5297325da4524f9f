// What an equation oxidises and reduces, from the states of its species.
#include <algorithm>

#include "chem/oxidation.h"
#include "chem/oxidation_rules.h"

namespace portalix::chem {

namespace {

// One state of an element on one side of the equation; `species` is an index into
// Equation::species.
struct Seen {
    OxidationState state;
    size_t species;
    std::string place;  // only where the species holds the element at several states
};

// Every state of `element` on one side, with the first species that has it.
std::vector<Seen> StatesOnSide(const Equation& eq, const RedoxResult& r, ElementId element,
                               Side side) {
    std::vector<Seen> seen;
    for (size_t i = 0; i < eq.species.size(); ++i) {
        // Relies on r.species having the same indices as eq.species. An unassigned species is
        // passed over, so its elements may seem absent from this side.
        if (eq.species[i].side != side || !r.species[i].assigned) continue;
        const std::vector<ElementState> states = r.species[i].StatesOf(element);
        for (const ElementState& s : states)
            if (std::none_of(seen.begin(), seen.end(),
                             [&](const Seen& x) { return x.state == s.state; }))
                seen.push_back({s.state, i, states.size() > 1 ? s.place : ""});
    }
    return seen;
}

// Compares the states alone: the same state in another species or place counts as present.
std::vector<Seen> NotIn(const std::vector<Seen>& these, const std::vector<Seen>& others) {
    std::vector<Seen> left;
    for (const Seen& s : these)
        if (std::none_of(others.begin(), others.end(),
                         [&](const Seen& o) { return o.state == s.state; }))
            left.push_back(s);
    return left;
}

}  // namespace

RedoxResult RedoxChanges(const Equation& equation) {
    RedoxResult r;
    std::string unassigned;
    for (const Species& s : equation.species) {
        // One result for each species, in equation order, even when unassigned, because
        // StatesOnSide looks them up by the same index.
        r.species.push_back(OxidationStates(s.formula));
        const OxidationResult& o = r.species.back();
        // An electron without a state gets no note and does not stop the equation from being
        // judged.
        if (!o.assigned && !s.formula.IsElectron()) {
            r.working.notes.push_back(s.formula.plain + ": " + o.reason);
            unassigned += (unassigned.empty() ? "" : ", ") + s.formula.plain;
        }
        if (o.assigned) r.working.steps.push_back(s.formula.plain + ": " + StatesText(o));
    }
    // An element changes where a state on one side is missing from the
    // other: NH4NO3 -> N2O has N -3 and +5 before, +1 after, so both change;
    // a nitrate that stays nitrate beside a new NO is no change of its own.
    std::vector<ElementId> elements;
    for (const OxidationResult& o : r.species)
        for (const ElementState& s : o.states)
            if (std::find(elements.begin(), elements.end(), s.element) == elements.end())
                elements.push_back(s.element);
    for (ElementId element : elements) {
        const auto before = StatesOnSide(equation, r, element, Side::Reactant);
        const auto after = StatesOnSide(equation, r, element, Side::Product);
        // With no known state on one side there is nothing to compare, for instance when the only
        // species holding the element there was refused.
        if (before.empty() || after.empty()) continue;
        const auto lost = NotIn(before, after);
        const auto gained = NotIn(after, before);
        if (lost.empty() && gained.empty()) continue;
        // Pairs every lost state with every gained one: NH4NO3 -> N2O gives -3 to +1 (oxidised)
        // and +5 to +1 (reduced). If only one list is empty, all states of that side stand in:
        // NO3^- -> NO3^- + NO loses nothing and gains +2, so +5 to +2 is still reported.
        for (const Seen& from : lost.empty() ? before : lost)
            for (const Seen& to : gained.empty() ? after : gained) {
                if (from.state == to.state) continue;
                StateChange change{element,    from.state, to.state, from.species,
                                   to.species, from.place, to.place};
                (from.state.Below(to.state) ? r.oxidised : r.reduced).push_back(change);
            }
    }
    // Names the place only where the species holds the element at several states, since
    // StatesOnSide leaves it empty otherwise.
    auto where = [&](size_t species, const std::string& place) {
        return equation.species[species].formula.plain + (place.empty() ? "" : " (" + place + ")");
    };
    auto describe = [&](const StateChange& c, const char* what) {
        r.working.steps.push_back(std::string(ElementById(c.element).symbol) + " is " + what +
                                  ": " + c.from.Text() + " in " + where(c.reactant, c.fromPlace) +
                                  " to " + c.to.Text() + " in " + where(c.product, c.toPlace));
    };
    // These steps follow the states of the single species, which the first loop has already
    // written.
    for (const StateChange& c : r.oxidised) describe(c, "oxidised");
    for (const StateChange& c : r.reduced) describe(c, "reduced");
    const bool changes = !r.oxidised.empty() || !r.reduced.empty();
    // A change that was found counts even if some species stayed unassigned, but the absence of
    // changes is a verdict only when none did.
    r.judged = unassigned.empty() || changes;
    if (!unassigned.empty())
        r.working.notes.push_back(
            changes ? "the states of " + unassigned +
                          " could not be assigned: there may be more changes than these"
                    : "whether this is a redox reaction cannot be judged: the states of " +
                          unassigned + " could not be assigned");
    else if (!changes)
        r.working.notes.push_back("no element changes its oxidation state: not a redox reaction");
    return r;
}

}  // namespace portalix::chem
