// Solutions: the concentration of a solute dissolved to a volume, and
// dilution to a lower concentration (c1 V1 = c2 V2).
#pragma once

#include "chem/amount.h"
#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/formula.h"

namespace portalix::chem {

struct SolutionResult {
    double moles = 0;
    double grams = 0;
    double molPerDm3 = 0;
    double gramsPerDm3 = 0;
    double percentWV = 0;  // g in 100 cm3
    // mg/dm3, which is ppm for a dilute aqueous solution (1 g/cm3).
    double mgPerDm3 = 0;
    int figures = 3;  // the fewest among the numbers given, at least 3
    AnswerWorking working;
};

// `solute` is a mass or moles of `formula`; `volumeDm3` the solution's volume.
Result<SolutionResult> MakeSolution(const Formula& formula, const Amount& solute,
                                    const Measure& volumeDm3);

// The question as read: a solute's amount made up to a volume, or a volume
// to be made up to a concentration (mol/dm3, g/dm3, % w/v, ppm), whose
// solute's mass to weigh out is found (Na2CO3, 250cm3@0.100M: 2.65 g).
struct SolutionQuestion;
Result<SolutionResult> MakeSolution(const SolutionQuestion& question);

struct DilutionResult {
    double stockDm3 = 0;   // the stock's volume, given or found
    double finalDm3 = 0;   // the diluted solution's volume
    double waterDm3 = 0;   // the water to add
    double molPerDm3 = 0;  // the diluted solution's concentration, wanted or found
    double moles = 0;      // of solute, the same before and after
    int figures = 3;
    AnswerWorking working;
};

// `stock` is a volume of solution with its concentration (25.0cm3@2.00M);
// `wanted` the concentration to dilute it to, below the stock's.
Result<DilutionResult> Dilute(const Amount& stock, const Measure& wanted);

// A dilution asked either way round (c1 V1 = c2 V2, one of V1, V2, c2 to
// be found): the stock's volume for a volume made up to a concentration
// (?@2.00M, 250cm3@0.100M), the volume made up to for a concentration
// wanted (25.0cm3@2.00M, 0.100M), or the concentration made by making the
// stock up to a volume (25.0cm3@2.00M, 250cm3).
struct DilutionQuestion;
Result<DilutionResult> Dilute(const DilutionQuestion& question);

}  // namespace portalix::chem
