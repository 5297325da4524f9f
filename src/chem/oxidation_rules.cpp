/*
 * Gives each element in one group of atoms a state, using only the atom counts and the charge.
 * RuleStates builds a Rules object and calls Run once; Run sets the fixed states, fills the rest
 * from the sum and by electronegativity, then checks the sum and the limits. All steps work on the
 * shared slots, and WithinLimits may split one into -2 atoms and -1 pairs before Sites copies them
 * out. The rule text of a slot is also data: later steps compare it to learn how the state arose.
 */
#include "chem/oxidation_rules.h"

#include <algorithm>

#include "chem/oxidation_elements.h"

namespace portalix::chem {

namespace {

constexpr ElementId kOxygen = 8;
constexpr ElementId kSulfur = 16;
constexpr ElementId kFluorine = 9;

// H is -1 only beside elements clearly less electronegative than it: P
// (2.19), As (2.18) and Sb (2.05) are within this of H (2.20) and keep H +1,
// as textbooks write PH3, AsH3 and SbH3; B (2.04) and Si (1.90) are beyond.
constexpr double kHydrideMargin = 0.155;

// WithinLimits corrects only states with this rule, and Sites marks only these as averages, so a
// state found from the sum has to carry exactly this text.
constexpr const char* kBySum = "the sum equals the charge";
// Marks O that may be turned into peroxide pairs by WithinLimits.
constexpr const char* kOxide = "O is -2";

// The atoms of one element, until PairsOf splits them in two. State and rule mean something only
// once `known` is set.
struct Slot {
    ElementId element;
    int64_t atoms;
    bool known = false;
    OxidationState state;
    std::string rule;
};

class Rules {
  public:
    // Expects each element once: two entries of one element would count as two unknowns.
    Rules(const std::vector<AtomCount>& atoms, int64_t charge) : charge_(charge) {
        for (const AtomCount& a : atoms) slots_.push_back({a.element, a.count, false, {}, ""});
    }

    PartStates Run();

  private:
    size_t Unknown() const {
        return static_cast<size_t>(
            std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.known; }));
    }
    void Set(Slot& s, int64_t value, std::string rule) {
        s.state = OxidationState::Of(value);
        s.rule = std::move(rule);
        s.known = true;
    }
    // Sum of atoms x state over the known slots but `skip`, as a fraction
    // (each share is whole but for a slot that holds an average).
    int64_t KnownSum(const Slot* skip = nullptr) const {
        // The division is exact where a slot's state came from a sum over its own atoms, as its
        // denominator then divides them: Fe at +8/3 in Fe3O4 adds 8 x (3 / 3) = 8.
        int64_t sum = 0;
        for (const Slot& s : slots_)
            if (s.known && &s != skip) sum += s.state.numerator * (s.atoms / s.state.denominator);
        return sum;
    }
    // Needs exactly one unknown slot and returns false for none as well as for several. In Fe3O4,
    // with O at -2, Fe gets (0 + 8) / 3 = +8/3.
    bool SolveLast() {
        if (Unknown() != 1) return false;
        Slot& last =
            *std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.known; });
        // O that comes out at exactly -2 is named an oxide, so that WithinLimits treats it like O
        // set by the rule; O at -1, as in H2O2, keeps the sum as its rule.
        last.state = OxidationState::Of(charge_ - KnownSum(), last.atoms);
        last.rule =
            last.element == kOxygen && last.state == OxidationState{-2, 1} ? kOxide : kBySum;
        last.known = true;
        return true;
    }
    void FixedStates();
    void Electronegativity();
    bool WithinLimits(PartStates& out);
    bool PairsOf(Slot& central, Slot& partner, int highest, int lowest, PartStates& out);
    PartStates Sites() const;

    int64_t charge_;
    // PairsOf inserts and erases here, so no reference to a slot may be used after it has returned
    // true.
    std::vector<Slot> slots_;
    std::vector<std::string> notes_;
};

void Rules::FixedStates() {
    // The qualifier is needed because the member function of the same name hides the free one.
    const double hydrogen = chem::Electronegativity(kHydrogen);
    // Needs at least one other element, and each must be a metal or lie below 2.20 - 0.155 =
    // 2.045: B (2.04) makes H -1, Sb (2.05) does not, and a single O in the group is enough to
    // keep H at +1.
    const bool hydridic =
        std::any_of(slots_.begin(), slots_.end(),
                    [](const Slot& s) { return !IsHydrogenIsotope(s.element); }) &&
        std::all_of(slots_.begin(), slots_.end(), [&](const Slot& s) {
            if (IsHydrogenIsotope(s.element) || IsMetal(s.element)) return true;
            const double en = chem::Electronegativity(s.element);
            // A value of 0 means none is tabulated, so it must not pass as low electronegativity.
            return en > 0 && en < hydrogen - kHydrideMargin;
        });
    for (Slot& s : slots_) {
        if (s.element == kFluorine) {
            Set(s, -1, "F is -1");
        } else if (const auto fixed = FixedMetalState(s.element)) {
            const std::string symbol(ElementById(s.element).symbol);
            Set(s, *fixed,
                symbol + " is " + OxidationState::Of(*fixed).Text() + " in its compounds");
        } else if (IsHydrogenIsotope(s.element)) {
            if (hydridic) {
                Set(s, -1, "H is -1 bonded to less electronegative elements");
                notes_.push_back(
                    "H is -1 here: every element it can be bonded to is less electronegative");
            } else {
                Set(s, 1, "H is +1");
            }
        }
    }
}

// Among the non-metals left, the most electronegative takes its negative
// state; then the sum may give the last.  Stops where two are equally
// electronegative or none is a non-metal.
void Rules::Electronegativity() {
    // Each pass makes at least one slot known, so the loop ends. In CS2, S (2.58) beats C (2.55)
    // and takes -2, and SolveLast gives C +4.
    while (Unknown() >= 2) {
        Slot* best = nullptr;
        bool tie = false;
        for (Slot& s : slots_) {
            if (s.known || !NegativeState(s.element)) continue;
            const double en = chem::Electronegativity(s.element);
            // Without a value no ranking is possible; the slots stay unknown and Run refuses the
            // formula.
            if (en <= 0) return;
            if (!best || en > chem::Electronegativity(best->element)) {
                best = &s;
                tie = false;
            } else if (en == chem::Electronegativity(best->element)) {
                tie = true;
            }
        }
        if (!best || tie) return;
        Set(*best, *NegativeState(best->element),
            std::string(ElementById(best->element).symbol) +
                " is the most electronegative left (Pauling)");
        SolveLast();
    }
}

// With `central` at a state from `highest` down to `lowest`, the partner's
// atoms (O or S at -2) that must be -1 to make the sum: they pair as O-O or
// S-S, so their number is even.  The first state that fits is taken.
bool Rules::PairsOf(Slot& central, Slot& partner, int highest, int lowest, PartStates& out) {
    // With x atoms at -1 and y at -2, x + y is the partner's atom count and x + 2y its negated
    // sum, so y is that sum less the count. CrO5 at Cr +6: the five O carry -6, y = 6 - 5 = 1 and
    // x = 4, two O-O pairs. FeS2 at Fe +3 would need x = 1; at +2 it is y = 0 and x = 2.
    const int64_t others = KnownSum(&central) - partner.state.numerator * partner.atoms;
    for (int64_t s = highest; s >= lowest; --s) {
        const int64_t partnerSum = charge_ - others - s * central.atoms;  // -(x + 2y)
        const int64_t single = -partnerSum - partner.atoms;               // y at -2
        const int64_t paired = partner.atoms - single;                    // x at -1
        // Passes over a state that needs O or S above -1, one that needs no pairs, and an odd
        // number, which cannot pair up.
        if (single < 0 || paired <= 0 || paired % 2 != 0) continue;
        const std::string symbol(ElementById(central.element).symbol);
        const std::string other(ElementById(partner.element).symbol);
        const bool oxygen = partner.element == kOxygen;
        central.state = OxidationState::Of(s);
        // Replaces the sum as the rule, so a second run of WithinLimits does not try to pair this
        // slot again.
        central.rule = "the highest state " + symbol + " takes here";
        out.notes.push_back(
            symbol + " " + central.state.Text() + " with " + std::to_string(paired / 2) +
            (oxygen ? " peroxide O-O" : " disulfide S-S") + (paired == 2 ? " group" : " groups") +
            " (" + other + " -1): " + other + " -2 throughout would put " + symbol + " above " +
            OxidationState::Of(highest).Text());
        // The index is kept because the insertion may move the slots and leave `central` and
        // `partner` dangling.
        const auto at = static_cast<size_t>(&partner - slots_.data());
        slots_[at].atoms = single;
        Slot pairs{slots_[at].element, paired, true, OxidationState::Of(-1),
                   oxygen ? "peroxide O-O is -1" : "disulfide S-S is -1"};
        slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(at) + 1, pairs);
        // When every atom is paired, as in FeS2, an empty -2 slot would be left and show up as a
        // site of 0 atoms.
        if (single == 0) slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    return false;
}

bool Rules::WithinLimits(PartStates& out) {
    for (Slot& s : slots_) {
        const double v = s.state.Value();
        // Says only that the metal is above what it takes beside sulfide; whether S at -2 is
        // present is tested for each partner below.
        const bool sulfide = IsMetal(s.element) && v > HighestWithSulfide(s.element);
        if (v <= HighestState(s.element) && !sulfide) continue;
        // States set by a fixed rule are not open to correction, only those the sum has forced.
        if (s.rule == kBySum) {
            for (Slot& partner : slots_) {
                const bool oxide = partner.element == kOxygen && partner.rule == kOxide &&
                                   v > HighestState(s.element);
                const bool sulfur =
                    partner.element == kSulfur && sulfide && partner.state == OxidationState{-2, 1};
                if (!oxide && !sulfur) continue;
                // Peroxo species keep the element at its highest state (CrO5: Cr +6);
                // a metal disulfide takes the state that fits (FeS2: Fe +2).
                const int from = oxide ? HighestState(s.element) : HighestWithSulfide(s.element);
                // Oxygen gets one try, at the highest state, while sulfide goes down to +1. After
                // a success the slots may have moved, so the loop is left at once and the new
                // slots are checked from the start.
                if (PairsOf(s, partner, from, oxide ? from : 1, out)) return WithinLimits(out);
            }
        }
        // Fe +6 in K2FeO4 is above the sulfide limit of 3 but within its group limit of 8, and is
        // kept.
        if (v <= HighestState(s.element)) continue;  // a metal's unusual state stands
        out.reason = "cannot be assigned by the rules: they give " +
                     StateWithSymbol(s.element, s.state) + ", beyond the highest state of " +
                     std::string(ElementById(s.element).symbol) + " (" +
                     OxidationState::Of(HighestState(s.element)).Text() + ")" +
                     (slots_.size() > 1 ? ", and the formula does not show its structure" : "");
        return false;
    }
    // Runs after the upper limits, on slots that passed them: Cl^2- would be -2, below -1, and is
    // refused.
    for (const Slot& s : slots_) {
        if (s.state.Value() >= LowestState(s.element)) continue;
        out.reason = "cannot be assigned by the rules: they give " +
                     StateWithSymbol(s.element, s.state) + ", below the lowest state of " +
                     std::string(ElementById(s.element).symbol) + " (" +
                     OxidationState::Of(LowestState(s.element)).Text() + ")";
        return false;
    }
    return true;
}

// Copies the slots out, so it has to run after WithinLimits. C3H8 gives three C at -8/3 from the
// sum, marked as an average; the two Fe at +3 in Fe2O3 are not.
PartStates Rules::Sites() const {
    PartStates out;
    for (const Slot& s : slots_) {
        ElementState e;
        e.element = s.element;
        e.state = s.state;
        e.rule = s.rule;
        e.atoms = s.atoms;
        // A metal's atoms are alike cations unless the state is a fraction
        // (Fe3O4), which is said as an average anyway.
        e.average =
            s.atoms > 1 && s.rule == kBySum && (!IsMetal(s.element) || s.state.denominator != 1);
        // Cuts the place out of the rule PairsOf wrote: "peroxide O-O is -1" gives "peroxide O-O".
        // The wording in both places has to stay in step.
        if (s.rule.starts_with("peroxide") || s.rule.starts_with("disulfide"))
            e.place = s.rule.substr(0, s.rule.find(" is"));
        out.sites.push_back(e);
    }
    return out;
}

PartStates Rules::Run() {
    PartStates out;
    // H2, HD, D2: one element, whatever its isotopes.
    const bool hydrogen = std::all_of(slots_.begin(), slots_.end(),
                                      [](const Slot& s) { return IsHydrogenIsotope(s.element); });
    // Isotopes have element ids of their own, so HD arrives as two slots and would miss the
    // single-element case below.
    if (hydrogen && slots_.size() > 1) {
        int64_t atoms = 0;
        for (const Slot& s : slots_) atoms += s.atoms;
        for (Slot& s : slots_) {
            s.state = OxidationState::Of(charge_, atoms);
            s.rule = charge_ == 0 ? "an element alone is 0" : "its atoms share the charge";
            s.known = true;
        }
        // The shared fraction has to fit each slot: in HD^+ the state is +1/2, a slot of one atom
        // adds 1 x (1 / 2) = 0 in whole numbers, and the sum 0 is not the charge 1.
        if (KnownSum() != charge_) {
            out.reason =
                "cannot be assigned by the rules: the charge does not divide among its atoms";
            return out;
        }
        PartStates limits;
        if (!WithinLimits(limits)) return limits;
        out = Sites();
        out.assigned = true;
        return out;
    }
    // Has to come before FixedStates, which would give Na metal +1 instead of 0. Hg2^2+ shares its
    // charge as 2 / 2 = +1 each.
    if (slots_.size() == 1) {
        Slot& only = slots_[0];
        only.state = OxidationState::Of(charge_, only.atoms);
        only.rule = charge_ == 0      ? "an element alone is 0"
                    : only.atoms == 1 ? "a simple ion has its charge"
                                      : "its atoms share the charge";
        only.known = true;
        PartStates limits;
        if (!WithinLimits(limits)) return limits;
        out = Sites();
        out.sites[0].average = false;
        out.assigned = true;
        return out;
    }
    FixedStates();
    // The sum is tried before O is set to -2: in H2O2 only O is unknown and gets (0 - 2) / 2 = -1,
    // whereas -2 would break the sum. Electronegativity is the last resort, when O at -2 still
    // leaves several unknown.
    if (!SolveLast()) {
        for (Slot& s : slots_)
            if (!s.known && s.element == kOxygen) Set(s, -2, kOxide);
        if (!SolveLast()) Electronegativity();
    }
    // Reached on a tie or when several metals are left: in CuFeS2, S takes -2 but Cu and Fe both
    // stay open.
    if (Unknown() > 0) {
        std::string left;
        for (const Slot& s : slots_)
            if (!s.known)
                left += (left.empty() ? "" : ", ") + std::string(ElementById(s.element).symbol);
        out.reason = "cannot be assigned by the rules: " + left + " could each take several states";
        return out;
    }
    // Catches formulas in which no slot was left for the sum to settle: NaF2 has only fixed
    // states, +1 - 2 = -1 instead of 0.
    if (KnownSum() != charge_) {
        out.reason = "cannot be assigned by the rules: they give a sum of " +
                     OxidationState::Of(KnownSum()).Text() + ", not the charge " +
                     OxidationState::Of(charge_).Text();
        return out;
    }
    PartStates limits;
    if (!WithinLimits(limits)) return limits;
    // Replaces the whole result, so the notes are added afterwards: first those on hydride H, then
    // those on pairs.
    out = Sites();
    out.notes = notes_;
    out.notes.insert(out.notes.end(), limits.notes.begin(), limits.notes.end());
    out.assigned = true;
    return out;
}

}  // namespace

// The charge is what these atoms together have to add up to. Each call uses a fresh object,
// because Run changes its slots.
PartStates RuleStates(const std::vector<AtomCount>& atoms, int64_t charge) {
    return Rules(atoms, charge).Run();
}

std::string StateWithSymbol(ElementId element, const OxidationState& state) {
    return std::string(ElementById(element).symbol) + " " + state.Text();
}

}  // namespace portalix::chem
