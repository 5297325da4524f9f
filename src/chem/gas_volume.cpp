/*
 * Turns one amount of gas into moles, volume and, when the substance is known, mass, and writes
 * out the working beside the numbers. Requests that cannot be answered are refused first, so the
 * later code can rely on a mass having its substance. Moles are found next, and the volume and the
 * grams both follow from them through the molar volume at the conditions asked. The steps are
 * written last, from the finished numbers, and follow the route taken from the quantity given.
 */
#include "chem/gas_volume.h"

#include <algorithm>
#include <cmath>

#include "chem/gas_table.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"

namespace portalix::chem {

namespace {

constexpr const char* kDivide = " \u00F7 ";

}  // namespace

Result<GasResult> GasVolume(const GasRequest& request) {
    GasResult r;
    // Points into `request`, or is null when no substance was named; each use below tests it or
    // relies on an earlier check.
    const Formula* substance = request.substance ? &*request.substance : nullptr;
    if (substance && substance->state != State::None && substance->state != State::Gas)
        return ChemError{substance->plain + " is marked " + StateLabel(substance->state) +
                             ": it has no gas volume",
                         0};
    // The electron needs its own refusal: it has a molar mass and may carry no state label, so the
    // check above can let it through.
    if (substance && substance->IsElectron()) return ChemError{"the electron is no gas", 0};
    const Amount& amount = request.amount;
    if (amount.kind == Amount::Kind::Solution && !request.plainVolumeDm3)
        return ChemError{"a gas is given by its mass, moles or volume, not a concentration", 0};
    if (amount.kind == Amount::Kind::Mass && !substance)
        return ChemError{"a mass needs the substance: FORMULA=MASS, such as CO2=4.40g", 0};
    // This holds for a plain volume too, so the caller must set `quantityGiven` on the amount even
    // when `plainVolumeDm3` carries the value.
    if (!amount.quantityGiven) return ChemError{"give the gas's quantity (1.00mol, CO2=4.40g)", 0};

    r.molarVolume = request.at.MolarVolume();
    int figures = request.plainVolumeDm3 ? request.plainVolumeFigures : amount.figures;
    // Zero figures in the conditions set no limit. Otherwise the less precise input decides, but
    // never below 3: a quantity to 4 figures at conditions to 2 gives min 2, raised to 3.
    if (request.at.figures) figures = std::min(figures, request.at.figures);
    r.figures = std::max(3, figures);
    // The 1 stands in for the molar mass only when no substance is named, and a mass without a
    // substance was refused above.
    r.moles = request.plainVolumeDm3 ? *request.plainVolumeDm3 / r.molarVolume
                                     : amount.Moles(substance ? substance->mass : 1);
    r.volumeDm3 = r.moles * r.molarVolume;
    if (substance) r.grams = r.moles * substance->mass;
    // Catches overflow and NaN as well as an amount of zero or less, before any number is
    // formatted into a step.
    const bool finite = std::isfinite(r.moles) && r.moles > 0 && std::isfinite(r.volumeDm3) &&
                        std::isfinite(r.molarVolume) && (!r.grams || std::isfinite(*r.grams));
    if (!finite)
        return ChemError{
            "the amount or the conditions lead to a result that is not a finite number", 0};

    const int f = r.figures;
    std::vector<std::string>& steps = r.working.steps;
    // Custom conditions show how Vm arises. Pascals give cubic metres, so 8.314 x 298 / 100000 =
    // 0.0248 m3, shown as 24.8 dm3/mol.
    if (request.at.kind == GasConditions::Kind::Custom)
        steps.push_back("Vm = RT / p = 8.314 J/(mol K) x " +
                        FormatSignificant(request.at.kelvin, f) + " K" + kDivide +
                        FormatSignificant(request.at.pascals, f) +
                        " Pa = " + FormatSignificant(r.molarVolume, f) + " dm3/mol");
    else
        steps.push_back("Vm = " + FormatSignificant(r.molarVolume, 3) + " dm3/mol at " +
                        request.at.Text());
    if (request.plainVolumeDm3) {
        steps.push_back("n = V / Vm = " + VolumeShown(*request.plainVolumeDm3, f) + kDivide +
                        FormatSignificant(r.molarVolume, f) +
                        " dm3/mol = " + FormatSignificant(r.moles, f) + " mol");
    } else {
        // Moles given directly need no conversion step. The empty formula is passed only for
        // amounts other than a mass, since a mass has its substance by now.
        if (amount.kind != Amount::Kind::Moles)
            AppendMolesSteps(steps, substance ? *substance : Formula{}, amount, f);
        steps.push_back("V = n x Vm = " + FormatSignificant(r.moles, f) + " mol x " +
                        FormatSignificant(r.molarVolume, f) +
                        " dm3/mol = " + VolumeShown(r.volumeDm3, f));
    }
    // When a mass was given, working it out again would only repeat the question. `r.grams` was
    // set under the same `substance` test, so it holds a value here.
    if (substance && amount.kind != Amount::Kind::Mass) {
        steps.push_back(MolarMassStep(*substance));
        steps.push_back("m = n x M = " + FormatSignificant(r.moles, f) + " mol x " +
                        MolarMassShown(substance->mass) +
                        " g/mol = " + FormatSignificant(*r.grams, f) + " g");
    }
    // Only an unmarked substance gets the note; one marked (g) was declared a gas by the user.
    if (substance && substance->state == State::None && !IsUsualGas(*substance))
        r.working.notes.push_back(substance->plain +
                                  " is not a gas at room conditions: the volume is that of an "
                                  "ideal gas");
    return r;
}

}  // namespace portalix::chem
