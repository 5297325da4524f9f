// An equilibrium constant from the mixture at equilibrium: Kc from
// concentrations, Kp from partial pressures, each with its units (mol dm-3
// or the pressure's unit to the power of the change in moles of gas), or
// Kc from the initial amounts and one amount at equilibrium by the ICE
// table.  Solids and liquids (marked (s) or (l)) do not appear in K.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/equation.h"

namespace portalix::chem {

struct EquilibriumAmount {
    size_t species = 0;  // index into the equation's species
    double value = 0;    // mol/dm3, the pressure in its unit, or mol
    int figures = 0;
};

struct EquilibriumRequest {
    Equation equation;
    enum class Given { Concentrations, Pressures, Initial };
    Given given = Given::Concentrations;
    std::string pressureUnit;  // Pressures: "atm", "kPa", ...
    // Concentrations and Pressures: at equilibrium; Initial: at the start
    // (species not listed start at 0), in mol/dm3 or, with a volume, mol.
    std::vector<EquilibriumAmount> amounts;
    std::optional<EquilibriumAmount> atEquilibrium;  // Initial: the one known
    bool inMoles = false;
    std::optional<double> volumeDm3;
    int volumeFigures = 0;
};

struct IceRow {
    std::string formula;
    double initial = 0, change = 0, equilibrium = 0;  // mol/dm3
};

struct EquilibriumResult {
    std::string symbol;  // "Kc" or "Kp"
    double value = 0;
    int deltaN = 0;     // moles of products minus reactants in K
    std::string units;  // "mol^-2 dm^6", "atm^-2", "" (none)
    std::string equation;
    std::vector<IceRow> ice;  // Initial only
    int figures = 3;
    AnswerWorking working;
};

Result<EquilibriumResult> EquilibriumConstant(const EquilibriumRequest& request);

}  // namespace portalix::chem
