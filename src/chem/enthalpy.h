// A reaction's enthalpy change by Hess's law from standard enthalpies of
// formation: dH = sum of n dfH of the products - that of the reactants.
// The states written decide (H2O(l) or H2O(g)); a species the table lacks
// is named, for the user to give its value, and a value given always
// stands over the table's.
#pragma once

#include <string>
#include <vector>

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/equation.h"

namespace portalix::chem {

struct GivenFormationEnthalpy {
    Formula formula;  // its state, if written, must match too
    double kjPerMole = 0;
    int decimals = 0;
};

struct EnthalpyRequest {
    Equation equation;
    std::vector<GivenFormationEnthalpy> given;
};

struct EnthalpyTerm {
    std::string formula;  // plain, with the state used
    bool product = false;
    double coefficient = 1;
    std::string coefficientText = "1";
    double kjPerMole = 0;
    int decimals = 2;    // as the table or the user gives it
    std::string source;  // "table", "element", "given"
};

struct EnthalpyResult {
    double kjPerMole = 0;  // for the equation as balanced
    int decimals = 2;
    std::string equation;  // plain, balanced
    std::vector<EnthalpyTerm> terms;
    AnswerWorking working;
};

Result<EnthalpyResult> ReactionEnthalpy(const EnthalpyRequest& request);

// dH is 0 to the decimals shown: neither exothermic nor endothermic.
bool NoHeatChange(const EnthalpyResult& r);

}  // namespace portalix::chem
