// The pH of a solution: a strong acid or base (fully ionised), a weak acid
// or base (Ka, the quadratic solved, the usual approximation said beside
// it), or a buffer of a weak acid and its salt (or ammonia and an ammonium
// salt), at 298 K.  pH is shown to as many decimals as the data have
// significant figures, the rule for logarithms.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chem/acid_table.h"
#include "chem/answer_working.h"
#include "chem/chem_result.h"

namespace portalix::chem {

struct PhSolute {
    std::string formula;       // plain, no state
    double concentration = 0;  // mol/dm3
    int figures = 0;
};

struct PhRequest {
    std::vector<PhSolute> solutes;  // one, or a buffer's two
    std::optional<double> ka;       // --ka or --pka, over the table's
    int kaFigures = 0;
    bool kaFromPka = false;
};

struct PhResult {
    std::string kind;  // "strong acid", "strong base", "weak acid", "weak base", "buffer"
    double ph = 0, poh = 0, hydrogen = 0, hydroxide = 0;  // ions in mol/dm3
    std::optional<double> ka;                             // the acid's (of NH4+ for ammonia)
    std::optional<double> approximatePh;                  // weak acid or base: [H+] = sqrt(Ka c)
    int decimals = 2;
    int figures = 2;  // of the data, for the ions' concentrations
    AnswerWorking working;
};

// A species in no table and no --ka: an error naming it.
Result<PhResult> SolutionPh(const PhRequest& request);

}  // namespace portalix::chem
