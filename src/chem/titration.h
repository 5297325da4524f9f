// Titrations: the titrant run from the burette, the analyte it reacts with
// at the end point, and the one unknown found from them (a concentration
// "@?", a volume "?@"), or the purity of a sample; and the back titration,
// where a sample reacts with a known excess of a reagent whose remainder is
// titrated.
#pragma once

#include <string>
#include <vector>

#include "chem/amount.h"
#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/equation.h"
#include "chem/reacting.h"

namespace portalix::chem {

// Which species of a direct titration's request is the titrant and which
// the analyte: a concentration asked for ("@?") is the analyte's when the
// other is a solution, a volume asked for ("?@") the titrant's (the
// burette's reading); against a weighed standard or a sample the solution
// is the titrant.  A request that finds nothing, or more than one unknown,
// is refused with what to give.
struct TitrationRoles {
    size_t titrant = 0;
    size_t analyte = 0;
};
Result<TitrationRoles> TitrationRolesOf(const Equation& equation, const ReactRequest& request);

// A back titration: `sample` of a species reacts in the first equation
// with `added`, a known excess of a reagent; what is left of the reagent is
// titrated in the second equation by `titre`.
struct BackTitration {
    Equation sampleEquation, titrationEquation;
    GivenAmount sample;  // in sampleEquation: CaCO3=1.00g
    GivenAmount added;   // in sampleEquation: HCl=50.0cm3@0.500M
    GivenAmount titre;   // in titrationEquation: NaOH=31.0cm3@0.200M
};

struct BackTitrationResult {
    std::vector<std::string> sampleCoefficients, titrationCoefficients;
    size_t reagentInTitration = 0;  // the reagent's index in titrationEquation
    double addedMoles = 0;          // of the reagent
    double titreMoles = 0;          // of the titrant
    double excessMoles = 0;         // of the reagent, titrated
    double reactedMoles = 0;        // of the reagent, with the sample
    double sampleMoles = 0;         // of the sample's species, pure
    double pureGrams = 0;
    double sampleGrams = 0;
    double purity = 0;  // percent
    int figures = 3;
    AnswerWorking working;
};

// The reagent is the species of `added`, and must be in both equations;
// more titrated than was added, or a pure mass above the sample's, is an
// error that says so.
Result<BackTitrationResult> BackTitrate(const BackTitration& question);

}  // namespace portalix::chem
