#include "chem/solution.h"

#include <algorithm>
#include <cmath>

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

constexpr const char* kDivide = " \u00F7 ";

// The fewest significant figures among the numbers given, and at least 3.
int Figures(int a, int b) {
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
    r.moles = solute.Moles(formula.mass);
    r.grams = r.moles * formula.mass;
    r.molPerDm3 = r.moles / volume.value;
    r.gramsPerDm3 = r.grams / volume.value;
    for (double v : {r.moles, r.grams, r.molPerDm3, r.gramsPerDm3})
        if (!std::isfinite(v) || !(v > 0)) return NotFinite("the amount of solute or the volume");
    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            const ShownNumber moles = AppendMolesSteps(steps, formula, solute, n);
            const ShownNumber v = n.Given(volume.value, volume.figures);
            steps.push_back("c = n / V = " + moles.text + " mol" + kDivide + VolumeText(v) + " = " +
                            n.Result(moles / v).text + " mol/dm3");
            // From the data themselves, not from the concentration just rounded.
            if (solute.kind == Amount::Kind::Mass) {
                const ShownNumber m = n.Given(solute.quantity, solute.quantityFigures);
                steps.push_back("mass concentration = m / V = " + m.text + " g" + kDivide +
                                VolumeText(v) + " = " + n.Result(m / v).text + " g/dm3");
            } else {
                const ShownNumber mass = AppendMolarMassStep(steps, formula, n);
                steps.push_back("mass concentration = n x M / V = " + moles.text + " mol x " +
                                mass.text + " g/mol" + kDivide + VolumeText(v) + " = " +
                                n.Result(moles * mass / v).text + " g/dm3");
            }
        });
    if (formula.state != State::None && formula.state != State::Aqueous)
        r.working.notes.push_back(formula.plain + " is not marked (aq): taken as dissolved");
    return r;
}

Result<DilutionResult> Dilute(const Amount& stock, const Measure& wanted) {
    if (stock.kind != Amount::Kind::Solution || !stock.quantityGiven)
        return ChemError{"the stock is a volume and its concentration (25.0cm3@2.00M)", 0};
    if (!(wanted.value > 0)) return ChemError{"the concentration wanted must be more than 0", 0};
    // Compared as the decimals typed: 0.1M wanted of a 0.100M stock is the
    // same concentration, whatever the last bit of a double says.
    const std::string stockText = FormatSignificant(stock.concentration, 15);
    const std::string wantedText = FormatSignificant(wanted.value, 15);
    const bool same = stockText == wantedText;
    if (!same && wanted.value > stock.concentration) {
        const int figures = std::max({3, DigitsOf(wanted.value), DigitsOf(stock.concentration)});
        return ChemError{
            "dilution lowers the concentration: " + FormatSignificant(wanted.value, figures) +
                " mol/dm3 is more than the " + FormatSignificant(stock.concentration, figures) +
                " mol/dm3 of the stock",
            0};
    }
    DilutionResult r;
    r.figures = Figures(stock.figures, wanted.figures);
    r.moles = stock.quantity * stock.concentration;
    r.finalDm3 = same ? stock.quantity : stock.quantity * (stock.concentration / wanted.value);
    r.waterDm3 = same ? 0 : r.finalDm3 - stock.quantity;
    for (double v : {r.moles, r.finalDm3, r.waterDm3})
        if (!std::isfinite(v)) return NotFinite("the stock or the concentration wanted");
    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            const ShownNumber c1 = n.Given(stock.concentration, stock.concentrationFigures);
            const ShownNumber v1 = n.Given(stock.quantity, stock.quantityFigures);
            const ShownNumber c2 = n.Given(wanted.value, wanted.figures);
            const ShownNumber v2 = n.Result(c1 * v1 / c2);
            steps.push_back("c1 V1 = c2 V2, so V2 = c1 V1 / c2 = " + c1.text + " mol/dm3 x " +
                            VolumeText(v1) + kDivide + c2.text + " mol/dm3 = " + VolumeText(v2));
            if (same) return;
            // V2 again to the places the difference is shown to.
            const ShownNumber water = n.Result(Worked{r.waterDm3, r.waterDm3});
            const ShownNumber whole = n.AtPlace(c1 * v1 / c2, DecimalsOf(water.text));
            steps.push_back("water to add = V2 - V1 = " + VolumeText(whole) + " - " +
                            VolumeText(v1) + " = " + VolumeText(n.Result(whole - v1)));
        });
    if (same)
        r.working.notes.push_back("the stock already has the concentration wanted: add no water");
    return r;
}

}  // namespace portalix::chem
