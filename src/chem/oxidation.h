// Oxidation states by the rules taught at school, applied in order:
//   an uncombined element is 0, and a simple ion has its charge;
//   F is -1; group 1 metals +1, group 2 +2;
//   H is +1, or -1 in a metal hydride (H with metals only);
//   when one element is left, the sum of all equals the charge (so O is -1
//   in H2O2, -1/2 in KO2, +2 in OF2);
//   otherwise O is -2, then Cl, Br and I are -1 where there is no O or F;
//   and again the last element follows from the sum.
// Several atoms of one element share one state, which may be an average
// (Fe3O4: Fe +8/3).  Two or more elements left unknown by the rules, or
// states that do not add up to the charge, "cannot be assigned by the
// rules".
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
};

struct ElementState {
    ElementId element = 0;
    OxidationState state;
    const char* rule = "";  // which rule gave it ("group 1", "the sum equals the charge")
};

struct OxidationResult {
    bool assigned = false;             // every element has a state
    std::vector<ElementState> states;  // in the order written; only when assigned
    std::string reason;                // when not: why ("cannot be assigned by the rules: ...")
    AnswerWorking working;
};

OxidationResult OxidationStates(const Formula& formula);

// An element whose state changes from a reactant to a product.
struct StateChange {
    ElementId element = 0;
    OxidationState from, to;
    size_t reactant = 0, product = 0;  // indices into Equation::species
};

struct RedoxResult {
    std::vector<OxidationResult> species;  // one per Equation::species
    std::vector<StateChange> oxidised;     // the state goes up
    std::vector<StateChange> reduced;      // the state goes down
    AnswerWorking working;
};

RedoxResult RedoxChanges(const Equation& equation);

}  // namespace portalix::chem
