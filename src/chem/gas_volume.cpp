#include "chem/gas_volume.h"

#include <algorithm>
#include <cmath>

#include "chem/gas_table.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

constexpr const char* kDivide = " \u00F7 ";

}  // namespace

Result<GasResult> GasVolume(const GasRequest& request) {
    GasResult r;
    const Formula* substance = request.substance ? &*request.substance : nullptr;
    if (substance && substance->state != State::None && substance->state != State::Gas)
        return ChemError{substance->plain + " is marked " + StateLabel(substance->state) +
                             ": it has no gas volume",
                         0};
    if (substance && substance->IsElectron()) return ChemError{"the electron is no gas", 0};
    const Amount& amount = request.amount;
    if (amount.kind == Amount::Kind::Solution && !request.plainVolumeDm3)
        return ChemError{"a gas is given by its mass, moles or volume, not a concentration", 0};
    if (amount.kind == Amount::Kind::Mass && !substance)
        return ChemError{"a mass needs the substance: FORMULA=MASS, such as CO2=4.40g", 0};
    if (!amount.quantityGiven) return ChemError{"give the gas's quantity (1.00mol, CO2=4.40g)", 0};

    r.molarVolume = request.at.MolarVolume();
    int figures = request.plainVolumeDm3 ? request.plainVolumeFigures : amount.figures;
    if (request.at.figures) figures = std::min(figures, request.at.figures);
    r.figures = std::max(3, figures);
    r.moles = request.plainVolumeDm3 ? *request.plainVolumeDm3 / r.molarVolume
                                     : amount.Moles(substance ? substance->mass : 1);
    r.volumeDm3 = r.moles * r.molarVolume;
    if (substance) r.grams = r.moles * substance->mass;
    const bool finite = std::isfinite(r.moles) && r.moles > 0 && std::isfinite(r.volumeDm3) &&
                        std::isfinite(r.molarVolume) && (!r.grams || std::isfinite(*r.grams));
    if (!finite)
        return ChemError{
            "the amount or the conditions lead to a result that is not a finite number", 0};

    r.working.steps = BuildWorking(r.figures, [&](WorkingNumbers& n,
                                                  std::vector<std::string>& steps) {
        ShownNumber vm = WorkingNumbers::Exact(FormatSignificant(r.molarVolume, 3), r.molarVolume);
        if (request.at.kind == GasConditions::Kind::Custom) {
            // With p in kPa, RT / p comes out in dm3/mol.
            const ShownNumber gasConstant = n.Constant(kGasConstant, 4);
            const ShownNumber kelvin = n.Given(request.at.kelvin);
            const ShownNumber kilopascals = n.Given(request.at.pascals / 1000);
            vm = n.Carried(gasConstant * kelvin / kilopascals);
            steps.push_back("Vm = RT / p = " + gasConstant.text + " J/(mol K) x " + kelvin.text +
                            " K" + kDivide + kilopascals.text + " kPa = " + vm.text + " dm3/mol");
        } else {
            steps.push_back("Vm = " + vm.text + " dm3/mol at " + request.at.Text());
        }
        ShownNumber moles;
        if (request.plainVolumeDm3) {
            const ShownNumber volume = n.Given(*request.plainVolumeDm3, request.plainVolumeFigures);
            moles = n.Carried(volume / vm);
            steps.push_back("n = V / Vm = " + VolumeText(volume) + kDivide + vm.text +
                            " dm3/mol = " + moles.text + " mol");
        } else {
            moles = amount.kind == Amount::Kind::Moles
                        ? n.Given(amount.quantity, amount.quantityFigures)
                        : AppendMolesSteps(steps, substance ? *substance : Formula{}, amount, n);
            steps.push_back("V = n x Vm = " + moles.text + " mol x " + vm.text +
                            " dm3/mol = " + VolumeText(n.Result(moles * vm)));
        }
        if (substance && amount.kind != Amount::Kind::Mass) {
            const ShownNumber mass = AppendMolarMassStep(steps, *substance, n);
            steps.push_back("m = n x M = " + moles.text + " mol x " + mass.text +
                            " g/mol = " + n.Result(moles * mass).text + " g");
        }
    });
    if (substance && substance->state == State::None && !IsUsualGas(*substance))
        r.working.notes.push_back(substance->plain +
                                  " is not a gas at room conditions: the volume is that of an "
                                  "ideal gas");
    return r;
}

}  // namespace portalix::chem
