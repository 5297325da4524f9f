/*
 * Works out solutions made from a solute and dilutions of a stock, each with its written working.
 * Each calculation refuses input it cannot use, computes the result in plain doubles, checks that
 * it is finite, and only then writes the steps from the numbers as given, so rounding in the text
 * does not reach the result. The overloads taking a question choose the calculation by what is
 * asked for: the solute to weigh or the strength obtained, and for dilutions the final volume, the
 * stock volume or the concentration. Both dilution sides rest on c1 V1 = c2 V2.
 */
#include "chem/solution.h"

#include <algorithm>
#include <cmath>

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/solution_question.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

// The fewest significant figures among the numbers given, and at least 3.
int Figures(int a, int b) {
    // Zero means no count seen yet, and a count of zero or less is passed over. So 3 and 4 give 3,
    // 0 and 4 give 4, and 2 and 4 give 3 because of the floor.
    int fewest = 0;
    for (int f : {a, b})
        if (f > 0) fewest = fewest ? std::min(fewest, f) : f;
    return std::max(3, fewest);
}

// Compared as the decimals typed: 0.1M wanted of a 0.100M stock is the
// same concentration, whatever the last bit of a double says.
bool SameDecimals(double a, double b) {
    // Fifteen significant digits are as many as a double keeps for any decimal, so two values that
    // differ only by rounding in the last bits print alike.
    return FormatSignificant(a, 15) == FormatSignificant(b, 15);
}

ChemError MoreThanTheStock(double wanted, double stock) {
    // Three figures alone could make the message contradict itself: 2.001 and 2.000 would both
    // read 2.00. The digits of both values therefore count as well.
    const int figures = std::max({3, DigitsOf(wanted), DigitsOf(stock)});
    return {"dilution lowers the concentration: " + FormatSignificant(wanted, figures) +
                " mol/dm3 is more than the " + FormatSignificant(stock, figures) +
                " mol/dm3 of the stock",
            0};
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
    // Grams are taken back from the moles, so one path serves a solute given either way. For 5.85
    // g of NaCl (58.44 g/mol) in 0.250 dm3 this gives 0.1001 mol, 0.400 mol/dm3 and 23.4 g/dm3.
    r.moles = solute.Moles(formula.mass);
    r.grams = r.moles * formula.mass;
    r.molPerDm3 = r.moles / volume.value;
    r.gramsPerDm3 = r.grams / volume.value;
    // A zero volume shows up here as an infinite concentration, and a zero or negative amount
    // fails the second test, so neither needs a check of its own before the divisions.
    for (double v : {r.moles, r.grams, r.molPerDm3, r.gramsPerDm3})
        if (!std::isfinite(v) || !(v > 0)) return NotFinite("the amount of solute or the volume");
    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            // This comes first because it writes the steps leading to the moles, and it returns
            // them as shown there, so that the next line continues with the same number.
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
                // Only this branch asks for the molar mass step: when a mass is given, the moles
                // steps above have already shown it.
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
    // Written as a negated test so that NaN is refused along with zero and negative values.
    if (!(wanted.value > 0)) return ChemError{"the concentration wanted must be more than 0", 0};
    // Settled before the comparison, since a wanted value above the stock by a last bit must not
    // be refused. It also fixes the water at exactly 0 below, where a subtraction could leave a
    // tiny remainder.
    const bool same = SameDecimals(stock.concentration, wanted.value);
    if (!same && wanted.value > stock.concentration)
        return MoreThanTheStock(wanted.value, stock.concentration);
    DilutionResult r;
    r.figures = Figures(stock.figures, wanted.figures);
    r.stockDm3 = stock.quantity;
    r.molPerDm3 = wanted.value;
    r.moles = stock.quantity * stock.concentration;
    // 25.0 cm3 of 2.00 mol/dm3 taken to 0.500 mol/dm3: 0.0250 x 4 = 0.100 dm3, of which 0.0750 dm3
    // is water.
    r.finalDm3 = same ? stock.quantity : stock.quantity * (stock.concentration / wanted.value);
    r.waterDm3 = same ? 0 : r.finalDm3 - stock.quantity;
    // Only finiteness is tested here, because zero water is a proper answer.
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
            // With equal concentrations there is no difference to show, and the note added after
            // the working says so instead.
            if (same) return;
            // V2 again to the places the difference is shown to.
            const ShownNumber water = n.Result(Worked{r.waterDm3, r.waterDm3});
            // Water of 0.0750 has four decimals, so V2 is written as 0.1000 rather than 0.100 and
            // the subtraction 0.1000 - 0.0250 = 0.0750 can be followed digit by digit.
            const ShownNumber whole = n.AtPlace(c1 * v1 / c2, DecimalsOf(water.text));
            steps.push_back("water to add = V2 - V1 = " + VolumeText(whole) + " - " +
                            VolumeText(v1) + " = " + VolumeText(n.Result(whole - v1)));
        });
    if (same)
        r.working.notes.push_back("the stock already has the concentration wanted: add no water");
    return r;
}

namespace {

// V1 = c2 V2 / c1: the stock to take for a volume made up to a concentration.
Result<DilutionResult> StockToTake(const Amount& stock, const Measure& made,
                                   const Measure& wanted) {
    if (!(wanted.value > 0)) return ChemError{"the concentration wanted must be more than 0", 0};
    if (!SameDecimals(wanted.value, stock.concentration) && wanted.value > stock.concentration)
        return MoreThanTheStock(wanted.value, stock.concentration);
    DilutionResult r;
    // The stock's concentration figures are used, not its overall ones, since its volume is the
    // unknown here and plays no part.
    r.figures = Figures(Figures(stock.concentrationFigures, made.figures), wanted.figures);
    r.finalDm3 = made.value;
    r.molPerDm3 = wanted.value;
    r.moles = made.value * wanted.value;
    // 250 cm3 of 0.100 mol/dm3 from a 2.00 mol/dm3 stock holds 0.0250 mol, which is 0.0125 dm3 of
    // stock. The cap matters when both concentrations are equal to 15 digits: rounding could
    // otherwise ask for slightly more stock than the solution made, and the water would turn
    // negative. A stock of zero concentration does not get this far, as any wanted value exceeds
    // it.
    r.stockDm3 = std::min(r.moles / stock.concentration, made.value);
    r.waterDm3 = r.finalDm3 - r.stockDm3;
    for (double v : {r.moles, r.stockDm3, r.waterDm3})
        if (!std::isfinite(v)) return NotFinite("the stock or the solution made");
    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            const ShownNumber c1 = n.Given(stock.concentration, stock.concentrationFigures);
            const ShownNumber c2 = n.Given(wanted.value, wanted.figures);
            const ShownNumber v2 = n.Given(made.value, made.figures);
            const ShownNumber v1 = n.Result(c2 * v2 / c1);
            steps.push_back("c1 V1 = c2 V2, so V1 = c2 V2 / c1 = " + c2.text + " mol/dm3 x " +
                            VolumeText(v2) + kDivide + c1.text + " mol/dm3 = " + VolumeText(v1));
        });
    return r;
}

// c2 = c1 V1 / V2: the concentration made by making the stock up to a volume.
Result<DilutionResult> MadeUpTo(const Amount& stock, const Measure& made) {
    // Making up to the stock's own volume is allowed, even when the two doubles differ in their
    // last bits. The clamp on the water below covers the same case.
    if (made.value < stock.quantity && !SameDecimals(made.value, stock.quantity)) {
        const int figures = std::max({3, DigitsOf(made.value), DigitsOf(stock.quantity)});
        return ChemError{"dilution makes the volume larger: " + VolumeShown(made.value, figures) +
                             " is less than the " + VolumeShown(stock.quantity, figures) +
                             " of stock",
                         0};
    }
    DilutionResult r;
    r.figures = Figures(stock.figures, made.figures);
    r.stockDm3 = stock.quantity;
    r.finalDm3 = made.value;
    r.waterDm3 = std::max(made.value - stock.quantity, 0.0);
    r.moles = stock.quantity * stock.concentration;
    // 25.0 cm3 of 2.00 mol/dm3 made up to 250 cm3: 0.0500 mol / 0.250 dm3 = 0.200 mol/dm3.
    r.molPerDm3 = r.moles / made.value;
    for (double v : {r.moles, r.molPerDm3, r.waterDm3})
        if (!std::isfinite(v)) return NotFinite("the stock or the volume made up to");
    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            const ShownNumber c1 = n.Given(stock.concentration, stock.concentrationFigures);
            const ShownNumber v1 = n.Given(stock.quantity, stock.quantityFigures);
            const ShownNumber v2 = n.Given(made.value, made.figures);
            steps.push_back("c1 V1 = c2 V2, so c2 = c1 V1 / V2 = " + c1.text + " mol/dm3 x " +
                            VolumeText(v1) + kDivide + VolumeText(v2) + " = " +
                            n.Result(c1 * v1 / v2).text + " mol/dm3");
        });
    return r;
}

}  // namespace

Result<DilutionResult> Dilute(const DilutionQuestion& q) {
    // Each case reads only the fields it needs: the stock volume needs both made and wanted, the
    // concentration only made, the final volume only wanted. That last case leaves the switch for
    // the two-argument overload, which is a different function and not a recursion.
    switch (q.find) {
        case DilutionQuestion::Find::StockVolume:
            return StockToTake(q.stock, q.made, q.wanted);
        case DilutionQuestion::Find::Concentration:
            return MadeUpTo(q.stock, q.made);
        case DilutionQuestion::Find::FinalVolume:
            break;
    }
    return Dilute(q.stock, q.wanted);
}

namespace {

// The solute to weigh out for a volume of a concentration.
Result<SolutionResult> SoluteToWeigh(const Formula& formula, const Measure& volume,
                                     const SolutionStrength& strength) {
    if (formula.IsElectron()) return ChemError{"the electron is no solute", 0};
    using Unit = SolutionStrength::Unit;
    const bool molar = strength.unit == Unit::MolPerDm3;
    SolutionResult r;
    r.figures = Figures(volume.figures, strength.value.figures);
    // A strength that is not molar is read as g/dm3 whatever unit was typed, so strength.value
    // must already be converted, while strength.typed keeps the number as entered. The two
    // branches run the same relations in opposite directions, through the moles or through the
    // grams first.
    if (molar) {
        r.molPerDm3 = strength.value.value;
        r.moles = r.molPerDm3 * volume.value;
        r.grams = r.moles * formula.mass;
        r.gramsPerDm3 = r.grams / volume.value;
    } else {
        r.gramsPerDm3 = strength.value.value;
        r.grams = r.gramsPerDm3 * volume.value;
        r.moles = r.grams / formula.mass;
        r.molPerDm3 = r.moles / volume.value;
    }
    for (double v : {r.moles, r.grams, r.molPerDm3, r.gramsPerDm3})
        if (!std::isfinite(v) || !(v > 0)) return NotFinite("the volume or the concentration");
    // Uses at least as many figures as the typed number has digits, so that the note does not
    // round what was entered.
    const std::string typed = FormatSignificant(
        strength.typed.value, std::max(strength.typed.figures, DigitsOf(strength.typed.value)));
    if (strength.unit == Unit::PercentWV)
        r.working.notes.push_back(typed + " % w/v is " + typed + " g in 100 cm3: " +
                                  FormatSignificant(r.gramsPerDm3, r.figures) + " g/dm3");
    if (strength.unit == Unit::Ppm)
        r.working.notes.push_back(typed + " ppm taken as " + typed +
                                  " mg/dm3, as for a dilute aqueous solution (1 g/cm3)");
    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            const ShownNumber v = n.Given(volume.value, volume.figures);
            const ShownNumber c = n.Given(strength.value.value, strength.value.figures);
            if (molar) {
                // 250 cm3 at 0.100 mol/dm3 is 0.0250 mol, and for NaCl the mass step then gives
                // 0.0250 x 58.44 = 1.46 g. The mass to weigh is the answer, so the molar working
                // ends there.
                const ShownNumber moles = n.Carried(c * v);
                steps.push_back("n(" + formula.plain + ") = c x V = " + c.text + " mol/dm3 x " +
                                VolumeText(v) + " = " + moles.text + " mol");
                const ShownNumber mass = AppendMolarMassStep(steps, formula, n);
                steps.push_back("m = n x M = " + moles.text + " mol x " + mass.text +
                                " g/mol = " + n.Result(moles * mass).text + " g");
                return;
            }
            // Here the mass comes straight from c x V, and the steps after it only add the molar
            // concentration. For 500 cm3 of NaCl at 9 g/dm3: 4.50 g, 0.0770 mol, 0.154 mol/dm3.
            const ShownNumber grams = n.Carried(c * v);
            steps.push_back("m(" + formula.plain + ") = mass concentration x V = " + c.text +
                            " g/dm3 x " + VolumeText(v) + " = " + grams.text + " g");
            const ShownNumber mass = AppendMolarMassStep(steps, formula, n);
            const ShownNumber moles = n.Carried(grams / mass);
            steps.push_back("n = m / M = " + grams.text + " g" + kDivide + mass.text +
                            " g/mol = " + moles.text + " mol");
            steps.push_back("c = n / V = " + moles.text + " mol" + kDivide + VolumeText(v) + " = " +
                            n.Result(moles / v).text + " mol/dm3");
        });
    return r;
}

}  // namespace

Result<SolutionResult> MakeSolution(const SolutionQuestion& q) {
    auto r = q.strength ? SoluteToWeigh(q.solute, q.volume, *q.strength)
                        : MakeSolution(q.solute, q.given, q.volume);
    // An error from either path is handed on unchanged, before the value is read.
    if (!r) return r;
    SolutionResult made = *r;
    // Grams in 100 cm3 are a tenth of those in 1 dm3: 9 g/dm3 is 0.9 % w/v and 9000 mg/dm3. Both
    // fields are filled only here, so a direct call of the three-argument overload leaves them
    // unset.
    made.percentWV = made.gramsPerDm3 / 10;
    made.mgPerDm3 = made.gramsPerDm3 * 1000;
    NoteWeightTable(q.solute.table, made.working.notes);
    return made;
}

}  // namespace portalix::chem
