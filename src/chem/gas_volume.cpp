/*
 * Works out the volume, moles and mass of a gas, or the molar mass of an unnamed gas from its mass
 * and the volume it fills. GasVolume is the entry point and hands the second question to
 * MolarMassOfGas. Both first reject requests that cannot be answered, then compute the results in
 * unrounded doubles, and last build the written working from those inputs. The working differs by
 * conditions: custom ones are shown through the gas constant, the others through a molar volume.
 */
#include "chem/gas_volume.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "chem/gas_table.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

// The number of a condition as typed ("20 °C": 20) and its unit.
std::pair<ShownNumber, std::string> NumberAndUnit(const std::string& text) {
    // Needs a blank between number and unit, as in "98 kPa": without one, npos + 1 wraps to 0 and
    // the whole text would be returned as the unit. std::stod throws if the text does not start
    // with a number.
    const size_t blank = text.find(' ');
    const std::string number = text.substr(0, blank);
    return {WorkingNumbers::Exact(number, std::stod(number)), text.substr(blank + 1)};
}

// The lines that bring T to kelvins and p to pascals, as typed: "T = 20 +
// 273.15 = 293.15 K", "p = 98 kPa x 1000 = 98000 Pa".
std::pair<ShownNumber, ShownNumber> InSiUnits(const GasConditions& at,
                                              std::vector<std::string>& steps) {
    auto [kelvin, tUnit] = NumberAndUnit(at.temperatureText);
    // Any unit other than K is treated as degrees Celsius.
    if (tUnit != "K") {
        const ShownNumber celsius = kelvin;
        // The sum shows at least the two decimals of 273.15, and more if the typed temperature has
        // more: 20 gives 293.15 and 20.125 gives 293.275.
        kelvin = WorkingNumbers::Computed(celsius + WorkingNumbers::Exact("273.15", 273.15),
                                          std::max(2, DecimalsOf(celsius.text)));
        steps.push_back("T = " + celsius.text + " + 273.15 = " + kelvin.text + " K");
    }
    auto [pascals, pUnit] = NumberAndUnit(at.pressureText);
    if (pUnit != "Pa") {
        const ShownNumber typed = pascals;
        // The powers of ten in the unit, by which the decimal point moves. 98.5 kPa has one
        // decimal, and 1 - 3 is raised to 0, giving 98500 Pa; 1.01325 bar has 5 - 5 = 0 and gives
        // 101325 Pa. Other units keep the decimals typed.
        const int places = pUnit == "kPa" ? 3 : pUnit == "bar" ? 5 : 0;
        // Taken from the pascals already held in the conditions, so the line shown agrees with the
        // value used in the calculation: 98000 / 98 = 1000. The typed pressure must not be zero.
        const double factor = at.pascals / typed.worked.exact;
        const ShownNumber by = WorkingNumbers::Exact(FormatFixed(factor, 0), factor);
        pascals =
            WorkingNumbers::Computed(typed * by, std::max(0, DecimalsOf(typed.text) - places));
        steps.push_back("p = " + typed.text + " " + pUnit + " x " + by.text + " = " + pascals.text +
                        " Pa");
    }
    return {kelvin, pascals};
}

// M = m / n for a mass of gas and the volume it fills.
Result<GasResult> MolarMassOfGas(const GasRequest& request) {
    const Amount& amount = request.amount;
    // Safe to dereference only because GasVolume calls this function after finding volumeOfMass
    // set.
    const Measure& volume = *request.volumeOfMass;
    if (request.substance)
        return ChemError{"a molar mass is found for a gas not named: give the mass alone (0.641g)",
                         0};
    if (amount.kind != Amount::Kind::Mass)
        return ChemError{"with a volume, give the gas's mass (0.641g 0.250dm3)", 0};
    GasResult r;
    r.molarVolume = request.at.MolarVolume();
    // The least precise input sets the figures, and conditions whose figures are 0 do not count.
    // The result still gets at least three, so an input typed to two figures does not lower it
    // further.
    int figures = std::min(amount.figures, volume.figures);
    if (request.at.figures) figures = std::min(figures, request.at.figures);
    r.figures = std::max(3, figures);
    r.volumeDm3 = volume.value;
    // With a molar volume of 24.0 dm3/mol, 0.641 g filling 0.250 dm3 is 0.250 / 24.0 = 0.01042
    // mol, so M = 0.641 / 0.01042 = 61.5 g/mol.
    r.moles = volume.value / r.molarVolume;
    r.grams = amount.quantity;
    r.molarMass = amount.quantity / r.moles;
    // A zero volume makes the moles 0 and the quotient infinite or not a number, and a zero mass
    // makes it 0; all of these are refused here.
    if (!std::isfinite(*r.molarMass) || !(*r.molarMass > 0))
        return ChemError{"the mass and volume lead to no finite molar mass", 0};
    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            const ShownNumber grams = n.Given(amount.quantity, amount.quantityFigures);
            const ShownNumber dm3 = n.Given(volume.value, volume.figures);
            ShownNumber moles;
            // pV / RT gives moles only in matching units: with R in J/(mol K), p must be in
            // pascals, V in cubic metres and T in kelvins. Hence the conversion lines come first.
            if (request.at.kind == GasConditions::Kind::Custom) {
                const auto [kelvin, pascals] = InSiUnits(request.at, steps);
                // Dividing by 1000 moves the point three places, so three more decimals keep the
                // typed figures: 0.250 dm3 becomes 0.000250 m3.
                const ShownNumber m3 = WorkingNumbers::Computed(
                    dm3 / WorkingNumbers::Exact("1000", 1000), DecimalsOf(dm3.text) + 3);
                steps.push_back("V = " + dm3.text + " dm3" + kDivide + "1000 = " + m3.text + " m3");
                const ShownNumber gasConstant = n.Constant(kGasConstant, 4);
                moles = n.Carried(pascals * m3 / gasConstant / kelvin);
                steps.push_back("n = pV / RT = " + pascals.text + " Pa x " + m3.text + " m3" +
                                kDivide + gasConstant.text + " J/(mol K)" + kDivide + kelvin.text +
                                " K = " + moles.text + " mol");
            } else {
                // Three figures are shown, but the unrounded molar volume is passed along as the
                // value to work with.
                const ShownNumber vm =
                    WorkingNumbers::Exact(FormatSignificant(r.molarVolume, 3), r.molarVolume);
                steps.push_back("Vm = " + vm.text + " dm3/mol at " + request.at.Text());
                moles = n.Carried(dm3 / vm);
                steps.push_back("n = V / Vm = " + VolumeText(dm3) + kDivide + vm.text +
                                " dm3/mol = " + moles.text + " mol");
            }
            steps.push_back("M = m / n = " + grams.text + " g" + kDivide + moles.text +
                            " mol = " + n.Result(grams / moles).text + " g/mol");
        });
    return r;
}

}  // namespace

Result<GasResult> GasVolume(const GasRequest& request) {
    if (request.volumeOfMass) return MolarMassOfGas(request);
    GasResult r;
    // Null for an unnamed gas, so each later use of the substance has to test it first.
    const Formula* substance = request.substance ? &*request.substance : nullptr;
    if (substance && substance->state != State::None && substance->state != State::Gas)
        return ChemError{substance->plain + " is marked " + StateLabel(substance->state) +
                             ": it has no gas volume",
                         0};
    if (substance && substance->IsElectron()) return ChemError{"the electron is no gas", 0};
    const Amount& amount = request.amount;
    // A plain volume is exempt because ReadGasQuestion returns it without filling in the amount.
    if (amount.kind == Amount::Kind::Solution && !request.plainVolumeDm3)
        return ChemError{"a gas is given by its mass, moles or volume, not a concentration", 0};
    if (amount.kind == Amount::Kind::Mass && !substance)
        return ChemError{"a mass needs the substance: FORMULA=MASS, such as CO2=4.40g", 0};
    if (!amount.quantityGiven) return ChemError{"give the gas's quantity (1.00mol, CO2=4.40g)", 0};

    r.molarVolume = request.at.MolarVolume();
    int figures = request.plainVolumeDm3 ? request.plainVolumeFigures : amount.figures;
    if (request.at.figures) figures = std::min(figures, request.at.figures);
    r.figures = std::max(3, figures);
    // The 1 stands in for the molar mass of an unnamed gas. A mass without a substance was refused
    // above, so no mass is divided by it. For CO2=4.40g at 24.0 dm3/mol, 4.40 / 44.01 is 0.100
    // mol, which fills 2.40 dm3.
    r.moles = request.plainVolumeDm3 ? *request.plainVolumeDm3 / r.molarVolume
                                     : amount.Moles(substance ? substance->mass : 1);
    r.volumeDm3 = r.moles * r.molarVolume;
    if (substance) r.grams = r.moles * substance->mass;
    // Zero, negative, infinite and NaN moles all fail here, before any working is written. The
    // grams are checked only when a named substance supplied them.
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
            // At 298.15 K and 100 kPa this is 8.314 x 298.15 / 100 = 24.79 dm3/mol. It replaces
            // the three-figure value set above, so the later steps use the number shown in this
            // one.
            vm = n.Carried(gasConstant * kelvin / kilopascals);
            steps.push_back("Vm = RT / p = " + gasConstant.text + " J/(mol K) x " + kelvin.text +
                            " K" + kDivide + kilopascals.text + " kPa = " + vm.text + " dm3/mol");
        } else {
            steps.push_back("Vm = " + vm.text + " dm3/mol at " + request.at.Text());
        }
        ShownNumber moles;
        // A plain volume is itself the answer for the volume, so its working runs backwards to the
        // moles. Other amounts go from moles to volume.
        if (request.plainVolumeDm3) {
            const ShownNumber volume = n.Given(*request.plainVolumeDm3, request.plainVolumeFigures);
            moles = n.Carried(volume / vm);
            steps.push_back("n = V / Vm = " + VolumeText(volume) + kDivide + vm.text +
                            " dm3/mol = " + moles.text + " mol");
        } else {
            // Moles as typed need no step of their own; other kinds let AppendMolesSteps add lines
            // that lead to the moles. These must be added before the volume step that uses them.
            moles = amount.kind == Amount::Kind::Moles
                        ? n.Given(amount.quantity, amount.quantityFigures)
                        : AppendMolesSteps(steps, substance ? *substance : Formula{}, amount, n);
            steps.push_back("V = n x Vm = " + moles.text + " mol x " + vm.text +
                            " dm3/mol = " + VolumeText(n.Result(moles * vm)));
        }
        // Left out when the mass was the input, since it would only lead back to the number given,
        // and for an unnamed gas, which has no molar mass to use.
        if (substance && amount.kind != Amount::Kind::Mass) {
            const ShownNumber mass = AppendMolarMassStep(steps, *substance, n);
            steps.push_back("m = n x M = " + moles.text + " mol x " + mass.text +
                            " g/mol = " + n.Result(moles * mass).text + " g");
        }
    });
    // Only an unlabelled substance gets this note: one marked (g) was declared a gas, and other
    // labels were refused at the start. H2O without a label is not in the table, so its volume is
    // given with the note.
    if (substance && substance->state == State::None && !IsUsualGas(*substance))
        r.working.notes.push_back(substance->plain +
                                  " is not a gas at room conditions: the volume is that of an "
                                  "ideal gas");
    if (substance) NoteWeightTable(substance->table, r.working.notes);
    return r;
}

}  // namespace portalix::chem
