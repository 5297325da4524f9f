// Oxidation states as chemistry assigns them, in this order:
//   1. the formula is split into its parts: water of crystallisation and
//      neutral ligands (H2O, NH3, CO) are neutral with H +1, O -2, N -3;
//      the known polyatomic ions (see oxidation_ions.h) keep their states;
//      a complex [..] takes what its counter-ions leave, its metal what its
//      ligands leave;
//   2. what is left follows the rules: an uncombined element is 0, a simple
//      ion has its charge; F -1; group 1 +1, group 2 +2, Al +3, Zn +2;
//      H +1, or -1 where every other element is a metal or clearly
//      less electronegative (NaH, BH4^-); when one element is left the sum
//      equals the charge (H2O2, KO2, OF2); O -2; then, among the non-metals
//      left, the most electronegative (Pauling) takes its negative state
//      (ICl: Cl -1, I +1) and the sum gives the last;
//   3. no state beyond its group's limit is answered: where O -2 would put
//      an element beyond it, the element takes its highest state and O-O
//      pairs (peroxide, O -1) carry the rest (CrO5: Cr +6); where even that
//      does not fit, the formula is refused.
// Atoms of one element in different places keep their own states (NH4NO3:
// N -3 and +5); a state the sum gives to several atoms is said to be their
// average.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/equation.h"
#include "chem/formula.h"

namespace portalix::chem {

// An exact oxidation state, numerator / denominator (denominator > 0, lowest terms).
struct OxidationState {
    int64_t numerator = 0;
    int64_t denominator = 1;
    double Value() const {
        return static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    std::string Text() const;  // "+7", "-2", "0", "+8/3", "-1/2"
    bool operator==(const OxidationState&) const = default;
    bool Below(const OxidationState& other) const;
    // numerator / denominator in lowest terms (denominator not 0).
    static OxidationState Of(int64_t numerator, int64_t denominator = 1);
};

struct ElementState {
    ElementId element = 0;
    OxidationState state;
    std::string rule;      // which rule gave it ("group 1 is +1", "sulfate SO4^2-")
    int64_t atoms = 0;     // how many atoms of the element have it
    std::string place;     // where they are ("NH4^+", "peroxide O-O"), empty for the whole
    bool average = false;  // the sum gave it to several atoms that may differ
};

struct OxidationResult {
    bool assigned = false;  // every element has a state
    // One per element in the order written: the mean over all its atoms
    // (NH4NO3: N +1); only when assigned.
    std::vector<ElementState> states;
    // One per place an element's atoms sit, in the order written (NH4NO3:
    // N -3 in NH4^+, H +1, N +5 in NO3^-, O -2); only when assigned.
    std::vector<ElementState> sites;
    std::string reason;  // when not: why ("cannot be assigned by the rules: ...")
    AnswerWorking working;

    // The distinct states of one element, in the order first met.
    std::vector<ElementState> StatesOf(ElementId element) const;
};

OxidationResult OxidationStates(const Formula& formula);

// The states in one line, each element once, its places where they differ:
// "N -3 (NH4^+) and +5 (NO3^-), H +1, O -2".
std::string StatesText(const OxidationResult& result);

// An element whose state changes from a reactant to a product.
struct StateChange {
    ElementId element = 0;
    OxidationState from, to;
    size_t reactant = 0, product = 0;  // indices into Equation::species
    std::string fromPlace, toPlace;    // ElementState::place of each, when it has several
};

struct RedoxResult {
    std::vector<OxidationResult> species;  // one per Equation::species
    bool judged = false;                // every species was assigned, or a change was found anyway
    std::vector<StateChange> oxidised;  // the state goes up
    std::vector<StateChange> reduced;   // the state goes down
    AnswerWorking working;
};

RedoxResult RedoxChanges(const Equation& equation);

}  // namespace portalix::chem
