// One gas: from its moles, mass or volume (at its own conditions or at the
// ones asked), its moles, mass and volume at the conditions asked.
#pragma once

#include <optional>

#include "chem/amount.h"
#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/formula.h"

namespace portalix::chem {

struct GasRequest {
    std::optional<Formula> substance;  // needed for a mass given or wanted
    Amount amount;                     // mass, moles, or a gas volume
    // A volume written without conditions (2.40dm3): measured at `at`.
    std::optional<double> plainVolumeDm3;
    int plainVolumeFigures = 0;
    GasConditions at;  // RTP unless asked
    // With the mass of a gas unnamed: the volume it fills at `at` (dm3),
    // for its molar mass.
    std::optional<Measure> volumeOfMass;
};

struct GasResult {
    double moles = 0;
    std::optional<double> grams;      // with a substance
    double volumeDm3 = 0;             // at `at`
    double molarVolume = 0;           // dm3/mol at `at`
    std::optional<double> molarMass;  // g/mol, from a mass and its volume
    int figures = 3;
    AnswerWorking working;
};

// A substance marked (s), (l) or (aq) has no gas volume: an error.  With
// `volumeOfMass`, the molar mass M = m / n, n = pV / RT.
Result<GasResult> GasVolume(const GasRequest& request);

}  // namespace portalix::chem
