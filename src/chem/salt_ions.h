// The ions a dissolved salt gives: CaCl2 is one Ca^2+ and two Cl^-, so a
// 0.100 mol/dm3 solution is 0.100 mol/dm3 in Ca^2+ and 0.200 in Cl^-.  The
// cation is the formula's first element (or NH4), with its usual charge
// where it has one (groups 1 and 2, Al, Zn, Ag); the rest is one anion,
// a halide or sulfide, or a known polyatomic ion
// (oxidation_ions.h), whose charge then decides a metal's.  A formula that
// does not split so is refused: no ions are guessed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/formula.h"

namespace portalix::chem {

struct SaltIon {
    std::string plain;  // "Ca^2+", "Cl^-", "SO4^2-"
    int charge = 0;
    int64_t count = 0;  // in one formula unit
    double molPerDm3 = 0;
};

// The ions of `salt` at `molPerDm3` of the salt, taken as fully
// dissociated (a note says so), with the working ("c(Cl^-) = 2 x 0.1000
// mol/dm3 = 0.200 mol/dm3") for answers of `figures`, added to `working`.
Result<std::vector<SaltIon>> SaltIons(const Formula& salt, double molPerDm3, int figures,
                                      AnswerWorking& working);

}  // namespace portalix::chem
