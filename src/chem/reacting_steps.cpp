/*
 * Writes the working behind a result as lines of text, in the order one would do it by hand: the
 * moles of what was given, the species to work from, then ratio, moles, mass and volume for each
 * species, and last the percentages. ReactingSteps takes its decisions, such as the limiting
 * reactant and which species are gases, from a finished ReactResult. Most of the numbers it prints
 * are calculated anew, so a formula changed in React has to be changed here too. A single
 * WorkingNumbers is passed through all the steps of one working.
 */
#include "chem/reacting_steps.h"

#include <optional>

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

// A molar gas volume: as defined (24.0, 22.4), else from pV = nRT.
ShownNumber MolarVolume(const GasConditions& gas, WorkingNumbers& n) {
    // The pair passed on holds a number as shown and the same number in full. A custom volume has
    // not been rounded yet, so both halves are vm.
    const double vm = gas.MolarVolume();
    if (gas.kind != GasConditions::Kind::Custom)
        return WorkingNumbers::Exact(FormatSignificant(vm, 3), vm);
    return n.Carried({vm, vm});
}

// Null means that nothing was written for the species. The first match is the only one, since
// React refuses two amounts for one species. The pointer leads into the request.
const Amount* AmountOf(const ReactRequest& request, size_t species) {
    for (const GivenAmount& given : request.amounts)
        if (given.species == species) return &given.amount;
    return nullptr;
}

}  // namespace

// The text is rounded to the figures asked for, while the full volume travels beside it in the
// pair.
std::string VolumeShown(double dm3, int figures) {
    const std::string text = FormatSignificant(dm3, figures);
    return VolumeText({text, {ShownValue(text), dm3}});
}

// Appends the lines that turn an amount into moles and returns those moles for later steps to
// build on. The amount must have its quantity, so ReactingSteps skips those not yet known. A mass
// may need a line for the molar mass first, which is why that is asked for before the division is
// written.
ShownNumber AppendMolesSteps(std::vector<std::string>& steps, const Formula& formula,
                             const Amount& amount, WorkingNumbers& n) {
    const ShownNumber quantity = n.Given(amount.quantity, amount.quantityFigures);
    switch (amount.kind) {
        case Amount::Kind::Mass: {
            const ShownNumber mass = AppendMolarMassStep(steps, formula, n);
            const ShownNumber moles = n.Carried(quantity / mass);
            steps.push_back("n = m / M = " + quantity.text + " g" + kDivide + mass.text +
                            " g/mol = " + moles.text + " mol");
            return moles;
        }
        case Amount::Kind::Moles:
            steps.push_back("n(" + formula.plain + ") = " + quantity.text + " mol");
            return quantity;
        case Amount::Kind::Solution: {
            const ShownNumber c = n.Given(amount.concentration, amount.concentrationFigures);
            // The quantity of a solution is in dm3, which makes the product moles: 0.100 mol/dm3 x
            // 0.02135 dm3 = 0.002135 mol.
            const ShownNumber moles = n.Carried(c * quantity);
            steps.push_back("n(" + formula.plain + ") = c x V = " + c.text + " mol/dm3 x " +
                            VolumeText(quantity) + " = " + moles.text + " mol");
            return moles;
        }
        case Amount::Kind::Gas: {
            const ShownNumber vm = MolarVolume(amount.gas, n);
            const ShownNumber moles = n.Carried(quantity / vm);
            steps.push_back("n = V / Vm = " + VolumeText(quantity) + kDivide + vm.text +
                            " dm3/mol = " + moles.text + " mol");
            return moles;
        }
    }
    return quantity;
}

// For a caller with no working of its own in progress: it builds one with the given figures and
// adds its lines after those already in steps. Inside a working, use the overload that takes the
// WorkingNumbers.
void AppendMolesSteps(std::vector<std::string>& steps, const Formula& formula, const Amount& amount,
                      int figures) {
    const std::vector<std::string> own =
        BuildWorking(figures, [&](WorkingNumbers& n, std::vector<std::string>& out) {
            AppendMolesSteps(out, formula, amount, n);
        });
    steps.insert(steps.end(), own.begin(), own.end());
}

// The product index must be valid and at least one reactant present, as neither is checked here.
// Both callers run EconomyOf first, which refuses an index that is not a product's.
std::string AtomEconomyStep(const Equation& equation, const std::vector<std::string>& coefficients,
                            size_t product, WorkingNumbers& n) {
    std::string reactants;
    Worked total{0, 0};
    for (size_t i = 0; i < equation.species.size(); ++i) {
        if (equation.species[i].side != Side::Reactant) continue;
        const ShownNumber mass = n.MolarMass(equation.species[i].formula);
        // The sum and its text grow together, so the bracket printed is the one divided by. The
        // number is read back from the coefficient's text.
        total = total + WorkingNumbers::Exact(coefficients[i], ShownValue(coefficients[i])) * mass;
        reactants += (reactants.empty() ? "" : " + ") + coefficients[i] + " x " + mass.text;
    }
    const ShownNumber mass = n.MolarMass(equation.species[product].formula);
    const ShownNumber c =
        WorkingNumbers::Exact(coefficients[product], ShownValue(coefficients[product]));
    // Multiplying by a pair of hundreds scales the shown and the full value alike. For CaO from
    // CaCO3 the line has 1 x 56.1 over (1 x 100.1), times 100, which is 56.0 %.
    const ShownNumber percent = n.Result(c * mass / total * Worked{100, 100});
    return "atom economy = " + c.text + " x " + mass.text + kDivide + "(" + reactants +
           ") x 100 = " + percent.text + " %";
}

std::vector<std::string> ReactingSteps(const Equation& equation, const ReactRequest& request,
                                       const ReactResult& result) {
    const size_t count = equation.species.size();
    auto name = [&](size_t i) { return equation.species[i].formula.plain; };
    // Joins the coefficient's text with its value from the species, so a coefficient is printed as
    // it stands in the equation.
    auto coefficient = [&](size_t i) {
        return WorkingNumbers::Exact(result.coefficients[i], result.species[i].coefficient);
    };
    return BuildWorking(result.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
        // The moles of every amount given, then which of them sets the extent.
        std::vector<std::optional<ShownNumber>> given(count);
        // The index count means that no species to work from has been found yet.
        size_t basis = count;
        size_t givenCount = 0;
        for (const GivenAmount& g : request.amounts) {
            if (!g.amount.Known()) continue;
            given[g.species] =
                AppendMolesSteps(steps, equation.species[g.species].formula, g.amount, n);
            // The last known amount wins, which matters only for a product wanted: there is just
            // one then. With reactants given, the limiting one takes over after the loop.
            basis = g.species;
            ++givenCount;
        }
        if (result.limiting) basis = *result.limiting;
        if (request.lost) {
            // The mass lost per the equation's moles, and so the extent.
            std::string sum;
            Worked perExtent{0, 0};
            // The same sum as React's for the mass lost, over the products marked (g). For 2NaHCO3
            // = Na2CO3 + H2O(g) + CO2(g) the line reads 1 x 18.0 + 1 x 44.0 = 62.0 g.
            for (size_t i = 0; i < count; ++i) {
                const Formula& f = equation.species[i].formula;
                if (equation.species[i].side != Side::Product || f.state != State::Gas) continue;
                const ShownNumber mass = n.MolarMass(f);
                perExtent = perExtent + coefficient(i) * mass;
                sum += (sum.empty() ? "" : " + ") + result.coefficients[i] + " x " + mass.text;
            }
            const ShownNumber lost = n.Given(request.lost->quantity, request.lost->figures);
            const ShownNumber per = n.Carried(perExtent);
            const ShownNumber extent = n.Carried(lost / per);
            steps.push_back("mass lost (the gases) per mole of reaction = " + sum + " = " +
                            per.text + " g");
            steps.push_back("moles of reaction = " + lost.text + " g" + kDivide + per.text +
                            " g = " + extent.text + " mol");
            // Every species from the extent, as from an amount of "1 x" it.
            basis = count;
            for (size_t i = 0; i < count && basis == count; ++i)
                if (equation.species[i].side == Side::Reactant) basis = i;
            // Without a reactant there is nothing to carry the extent on from, so the working ends
            // with the lines written so far.
            if (basis == count) return;
            // The first reactant takes the place of an amount given: an extent of 0.0050 mol with
            // a coefficient of 2 makes 0.010 mol of it. From here on the steps are the same as for
            // a typed amount.
            given[basis] = n.Carried(extent * coefficient(basis));
            steps.push_back("n(" + name(basis) + ") = " + extent.text + " mol x " +
                            result.coefficients[basis] + " = " + given[basis]->text + " mol");
        }
        // Guards the dereference of given[basis] further down; a working without a starting amount
        // stops here.
        if (basis == count || !given[basis]) return;
        // Several known amounts are always of reactants, as React refuses the other combinations,
        // so a limiting one exists and basis names it. With a single amount there is nothing to
        // compare.
        if (givenCount > 1) {
            std::string compare = "n " + std::string("\u00F7") + " coefficient:";
            for (const GivenAmount& g : request.amounts) {
                if (!g.amount.Known()) continue;
                const size_t i = g.species;
                const ShownNumber c = coefficient(i);
                // The text ends in a colon only before the first entry, which is how the separator
                // is chosen.
                compare += (compare.back() == ':' ? " " : ", ") + name(i) + " " + given[i]->text +
                           kDivide + c.text + " = " + n.Carried(*given[i] / c).text;
            }
            steps.push_back(compare + "; the smallest, " + name(basis) + ", is limiting");
        }

        const ShownNumber& from = *given[basis];
        std::optional<ShownNumber> pureMass;
        // "m(CaO) = n x M"; the pure mass of a sample is carried on to its purity.
        auto massLine = [&](size_t i, const ShownNumber& moles) {
            const ShownNumber mass = n.MolarMass(equation.species[i].formula);
            const bool sample = request.sample && request.sample->species == i;
            // The pure mass of the sample is a step on the way to its purity, so it is carried on
            // instead of being rounded as a result. It is kept for the purity line, which is
            // written after the loop.
            const ShownNumber grams = sample ? n.Carried(moles * mass) : n.Result(moles * mass);
            if (sample) pureMass = grams;
            steps.push_back("m(" + name(i) + ") = " + moles.text + " mol x " + mass.text +
                            " g/mol = " + grams.text + " g");
        };
        for (size_t i = 0; i < count; ++i) {
            const SpeciesQuantity& q = result.species[i];
            const Formula& f = equation.species[i].formula;
            ShownNumber moles = i == basis ? from : ShownNumber{};
            // The species worked from gets a mass line only after a mass lost, when no amount of
            // it was typed. This is also where the pure mass is found if that species is the
            // sample.
            if (i == basis && request.lost && !f.IsElectron()) massLine(i, moles);
            if (i != basis) {
                steps.push_back("ratio " + name(basis) + " : " + name(i) + " = " +
                                result.coefficients[basis] + " : " + result.coefficients[i]);
                // With equal coefficients the moles pass on unchanged and the multiplication is
                // left out. Otherwise, for a ratio of 2 : 1, 0.010 mol x 1 / 2 = 0.0050 mol.
                if (result.coefficients[basis] != result.coefficients[i]) {
                    moles = n.Carried(from * coefficient(i) / coefficient(basis));
                    steps.push_back("n(" + name(i) + ") = " + from.text + " mol x " +
                                    result.coefficients[i] + kDivide + result.coefficients[basis] +
                                    " = " + moles.text + " mol");
                } else {
                    moles = from;
                }
                if (!f.IsElectron()) massLine(i, moles);
            }
            const Amount* amount = AmountOf(request, i);
            // A solution's volume given is no result to work out.
            const bool volumeGiven =
                amount && amount->Known() && amount->kind == Amount::Kind::Solution;
            if (q.volumeDm3 && q.moles > 0 && !volumeGiven) {
                // These cases follow the order in which React filled the volume: a concentration
                // found from a known volume, then a gas, then a solution's volume found from its
                // known concentration.
                if (q.concentration && amount) {
                    const ShownNumber v = n.Given(amount->quantity, amount->figures);
                    steps.push_back("c(" + name(i) + ") = n / V = " + moles.text + " mol" +
                                    kDivide + VolumeText(v) + " = " + n.Result(moles / v).text +
                                    " mol/dm3");
                } else if (q.gas) {
                    // A species' own conditions come before the request's. Reading request.gas is
                    // allowed here because React marks a gas only for an amount given as a gas or
                    // when the request has conditions.
                    const ShownNumber vm = MolarVolume(
                        amount && amount->kind == Amount::Kind::Gas ? amount->gas : *request.gas,
                        n);
                    steps.push_back("V(" + name(i) + ") = n x Vm = " + moles.text + " mol x " +
                                    vm.text + " dm3/mol = " + VolumeText(n.Result(moles * vm)));
                } else if (amount) {
                    const ShownNumber c =
                        n.Given(amount->concentration, amount->concentrationFigures);
                    steps.push_back("V(" + name(i) + ") = n / c = " + moles.text + " mol" +
                                    kDivide + c.text +
                                    " mol/dm3 = " + VolumeText(n.Result(moles / c)));
                }
            }
            // Skips the limiting reactant, whose remainder is 0 by definition, and species without
            // a known amount, which have nothing to subtract from. With 2 mol of O2 given and 1
            // mol reacting, 1 mol is left, and 1 mol x 32.0 g/mol = 32.0 g.
            if (q.leftMoles && !q.limiting && q.given && given[i]) {
                const ShownNumber left = n.Carried(*given[i] - moles);
                const ShownNumber mass = n.MolarMass(f);
                steps.push_back("left of " + name(i) + ": " + given[i]->text + " mol - " +
                                moles.text + " mol = " + left.text + " mol; " + left.text +
                                " mol x " + mass.text + " g/mol = " + n.Result(left * mass).text +
                                " g");
            }
        }
        if (result.percentageYield && result.actualGrams && result.theoreticalGrams &&
            request.actual) {
            const Amount& actual = request.actual->amount;
            // A mass is shown with the figures it was typed with. For another kind of amount the
            // grams come from React's result, without a line of their own.
            const ShownNumber obtained =
                actual.kind == Amount::Kind::Mass
                    ? n.Given(actual.quantity, actual.quantityFigures)
                    : n.Carried({*result.actualGrams, *result.actualGrams});
            // Taken from the result and not from the mass line above, since the product may be the
            // species worked from, which has no such line.
            const ShownNumber theory =
                n.Carried({*result.theoreticalGrams, *result.theoreticalGrams});
            steps.push_back("percentage yield = " + obtained.text + " g" + kDivide + theory.text +
                            " g x 100 = " + n.Result(obtained / theory * Worked{100, 100}).text +
                            " %");
        }
        // The pure mass is there only if the loop wrote a mass line for the sample's species, so
        // that line stands above this one and the reader can follow the number.
        if (result.purity && result.sampleGrams && request.sample && pureMass) {
            const size_t i = request.sample->species;
            const ShownNumber& pure = *pureMass;
            const Amount& sample = request.sample->amount;
            const ShownNumber whole = sample.kind == Amount::Kind::Mass
                                          ? n.Given(sample.quantity, sample.figures)
                                          : n.Carried({*result.sampleGrams, *result.sampleGrams});
            steps.push_back("purity of " + name(i) + " = " + pure.text + " g" + kDivide +
                            whole.text +
                            " g x 100 = " + n.Result(pure / whole * Worked{100, 100}).text + " %");
        }
        // Comes last because it depends on the equation alone and not on the amounts in the steps
        // before it.
        if (result.atomEconomy && request.economyProduct)
            steps.push_back(
                AtomEconomyStep(equation, result.coefficients, *request.economyProduct, n));
    });
}

}  // namespace portalix::chem
