/*
 * Works out the concentration of a solution made from a weighed or counted solute, and the volume
 * and added water for diluting a stock. Both calculations refuse unsuitable input first, then
 * compute in unrounded doubles, check that the results are finite, and only then write the
 * working. Rounding to significant figures happens only in the text, so the numeric fields keep
 * full precision.
 */
#include "chem/solution.h"

#include <algorithm>
#include <cmath>

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"

namespace portalix::chem {

namespace {

constexpr const char* kDivide = " \u00F7 ";

// The fewest significant figures among the numbers given, and at least 3.
int Figures(int a, int b) {
    // Zero stands for no count found yet, and a count of zero or less is ignored. Counts 5 and 4
    // give 4, 2 and 4 give 3 because of the floor, and 0 and 5 give 5.
    int fewest = 0;
    for (int f : {a, b})
        if (f > 0) fewest = fewest ? std::min(fewest, f) : f;
    return std::max(3, fewest);
}

ChemError NotFinite(const char* what) {
    return {std::string(what) + " leads to a result that is not a finite number", 0};
}

}  // namespace

Result<SolutionResult> MakeSolution(const Formula& formula, const Amount& solute,
                                    const Measure& volume) {
    if (solute.kind != Amount::Kind::Mass && solute.kind != Amount::Kind::Moles)
        return ChemError{"the solute is a mass or an amount in moles (5.85g, 0.100mol)", 0};
    if (formula.IsElectron()) return ChemError{"the electron is no solute", 0};
    SolutionResult r;
    r.figures = Figures(solute.figures, volume.figures);
    // Grams are derived back from the moles, so a solute given as mass and one given in moles
    // share the same path from here on.
    r.moles = solute.Moles(formula.mass);
    r.grams = r.moles * formula.mass;
    r.molPerDm3 = r.moles / volume.value;
    r.gramsPerDm3 = r.grams / volume.value;
    // One test catches a zero volume, whose division is infinite, as well as NaN and a solute
    // amount that is zero or negative.
    for (double v : {r.moles, r.grams, r.molPerDm3, r.gramsPerDm3})
        if (!std::isfinite(v) || !(v > 0)) return NotFinite("the amount of solute or the volume");
    const int f = r.figures;
    AppendMolesSteps(r.working.steps, formula, solute, f);
    // A mass already brought the molar mass step with it; moles did not, and the mass
    // concentration below uses M.
    if (solute.kind == Amount::Kind::Moles) r.working.steps.push_back(MolarMassStep(formula));
    r.working.steps.push_back("c = n / V = " + FormatSignificant(r.moles, f) + " mol" + kDivide +
                              FormatSignificant(volume.value, f) +
                              " dm3 = " + FormatSignificant(r.molPerDm3, f) + " mol/dm3");
    r.working.steps.push_back("mass concentration = c x M = " + FormatSignificant(r.molPerDm3, f) +
                              " mol/dm3 x " + MolarMassShown(formula.mass) +
                              " g/mol = " + FormatSignificant(r.gramsPerDm3, f) + " g/dm3");
    if (formula.state != State::None && formula.state != State::Aqueous)
        r.working.notes.push_back(formula.plain + " is not marked (aq): taken as dissolved");
    return r;
}

Result<DilutionResult> Dilute(const Amount& stock, const Measure& wanted) {
    if (stock.kind != Amount::Kind::Solution || !stock.quantityGiven)
        return ChemError{"the stock is a volume and its concentration (25.0cm3@2.00M)", 0};
    // Written as a negated comparison so that NaN is refused too; it also keeps the division by
    // this value below from dividing by zero.
    if (!(wanted.value > 0)) return ChemError{"the concentration wanted must be more than 0", 0};
    // An equal concentration passes and is treated as a dilution that needs no water.
    if (wanted.value > stock.concentration)
        return ChemError{"dilution lowers the concentration: " +
                             FormatSignificant(wanted.value, 3) + " mol/dm3 is more than the " +
                             FormatSignificant(stock.concentration, 3) + " mol/dm3 of the stock",
                         0};
    DilutionResult r;
    r.figures = Figures(stock.figures, wanted.figures);
    // Moles stay constant on dilution. For 25.0 cm3 of 2.00 mol/dm3 brought to 0.500: 0.0250 x
    // 2.00 = 0.0500 mol, so the final volume is 0.100 dm3 and the water 0.0750 dm3.
    r.moles = stock.quantity * stock.concentration;
    // The same concentration is no dilution, whatever the last bit of the division says.
    r.finalDm3 = std::max(stock.quantity, r.moles / wanted.value);
    r.waterDm3 = r.finalDm3 - stock.quantity;
    // Only finiteness is tested here, because zero water is a valid answer.
    for (double v : {r.moles, r.finalDm3, r.waterDm3})
        if (!std::isfinite(v)) return NotFinite("the stock or the concentration wanted");
    const int f = r.figures;
    r.working.steps.push_back(
        "c1 V1 = c2 V2, so V2 = c1 V1 / c2 = " + FormatSignificant(stock.concentration, f) +
        " mol/dm3 x " + VolumeShown(stock.quantity, f) + kDivide +
        FormatSignificant(wanted.value, f) + " mol/dm3 = " + VolumeShown(r.finalDm3, f));
    r.working.steps.push_back("water to add = V2 - V1 = " + VolumeShown(r.finalDm3, f) + " - " +
                              VolumeShown(stock.quantity, f) + " = " + VolumeShown(r.waterDm3, f));
    if (r.waterDm3 == 0)
        r.working.notes.push_back("the stock already has the concentration wanted: add no water");
    return r;
}

}  // namespace portalix::chem
