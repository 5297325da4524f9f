// Calorimetry: the heat a mass of water (or another liquid) takes in as
// its temperature changes, q = m c dT, and with the amount that reacted,
// the molar enthalpy change, signed as chemists sign it: the surroundings
// warm when the reaction gives out heat, so a rise is exothermic (dH < 0).
#pragma once

#include <optional>

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/formula.h"

namespace portalix::chem {

// Specific heat capacity of water, J/(g K), the value courses use.
inline constexpr double kWaterSpecificHeat = 4.18;

struct HeatRequest {
    double grams = 0;
    int gramsFigures = 0;
    double kelvinChange = 0;  // signed: a rise is positive
    int changeFigures = 0;
    double specificHeat = kWaterSpecificHeat;  // J/(g K)
    int specificHeatFigures = 3;
    bool specificHeatGiven = false;
    // The amount that reacted: moles given, or a substance and its mass.
    std::optional<double> moles;
    int molesFigures = 0;
    std::optional<Formula> substance;
    double substanceGrams = 0;
    int substanceFigures = 0;
};

struct HeatResult {
    double joules = 0;  // q taken in by the surroundings (signed as dT)
    std::optional<double> moles;
    std::optional<double> kilojoulesPerMole;  // dH of the reaction
    int figures = 3;
    AnswerWorking working;
};

Result<HeatResult> Heat(const HeatRequest& request);

}  // namespace portalix::chem
