/*
 * Turns a worked-out reacting-quantities result into lines of text a student can follow,
 * recomputing only the few figures the result does not carry. The lines follow the order of the
 * calculation: moles of each given amount, choice of the limiting species, ratio, mass and volume
 * for the others, then leftovers, yield and atom economy. Species, coefficients and quantities are
 * matched by one shared index, so the equation, the request and the result must belong together.
 * The steps for an amount's moles, for the atom economy and for showing a volume can also be
 * called on their own.
 */
#include "chem/reacting_steps.h"

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

constexpr const char* kDivide = " \u00F7 ";

std::string Shown(double value, int figures) {
    return FormatSignificant(value, figures);
}

std::string Mol(double value, int figures) {
    return Shown(value, figures) + " mol";
}

}  // namespace

// The test uses the unrounded value, and exactly 1 dm3 gets no cm3 figure.
std::string VolumeShown(double dm3, int figures) {
    std::string text = Shown(dm3, figures) + " dm3";
    if (dm3 < 1) text += " (" + Shown(dm3 * 1000, figures) + " cm3)";
    return text;
}

void AppendMolesSteps(std::vector<std::string>& steps, const Formula& formula, const Amount& amount,
                      int figures) {
    // The amount converts itself to moles, using the formula's mass; each branch below only words
    // that conversion, so a change to the arithmetic must be matched in the text here.
    const double moles = amount.Moles(formula.mass);
    switch (amount.kind) {
        case Amount::Kind::Mass:
            steps.push_back(MolarMassStep(formula));
            steps.push_back("n = m / M = " + Shown(amount.quantity, figures) + " g" + kDivide +
                            MolarMassShown(formula.mass) + " g/mol = " + Mol(moles, figures));
            break;
        case Amount::Kind::Moles:
            steps.push_back("n(" + formula.plain + ") = " + Mol(moles, figures));
            break;
        case Amount::Kind::Solution:
            steps.push_back("n = c x V = " + Shown(amount.concentration, figures) + " mol/dm3 x " +
                            Shown(amount.quantity, figures) + " dm3 = " + Mol(moles, figures));
            break;
        case Amount::Kind::Gas:
            // The molar volume comes from the conditions stored with this amount, so two gases
            // given under different conditions each show their own.
            steps.push_back("n = V / Vm = " + Shown(amount.quantity, figures) + " dm3" + kDivide +
                            Shown(amount.gas.MolarVolume(), figures) +
                            " dm3/mol = " + Mol(moles, figures));
            break;
    }
}

std::string AtomEconomyStep(const Equation& equation, const std::vector<std::string>& coefficients,
                            size_t product, double percent, int figures) {
    std::string reactants;
    // The coefficients run parallel to the equation's species, products included, so the index
    // must count every species even though only reactants are added to the bracket.
    for (size_t i = 0; i < equation.species.size(); ++i) {
        if (equation.species[i].side != Side::Reactant) continue;
        reactants += (reactants.empty() ? "" : " + ") + coefficients[i] + " x " +
                     MolarMassShown(equation.species[i].formula.mass);
    }
    return "atom economy = " + coefficients[product] + " x " +
           MolarMassShown(equation.species[product].formula.mass) + kDivide + "(" + reactants +
           ") x 100 = " + Shown(percent, figures) + " %";
}

std::vector<std::string> ReactingSteps(const Equation& equation, const ReactRequest& request,
                                       const ReactResult& result) {
    std::vector<std::string> steps;
    const int figures = result.figures;
    const size_t count = equation.species.size();
    auto name = [&](size_t i) { return equation.species[i].formula.plain; };

    // The moles of every amount given, then which of them sets the extent.
    size_t basis = count;
    size_t givenCount = 0;
    for (const GivenAmount& given : request.amounts) {
        // An entry with no quantity has no moles to show, so it adds no step and does not count
        // towards the comparison below.
        if (!given.amount.quantityGiven) continue;
        AppendMolesSteps(steps, equation.species[given.species].formula, given.amount, figures);
        basis = given.species;
        ++givenCount;
    }
    // With several amounts the limiting species replaces the last one given as the basis; with no
    // limiting species, as when one product is wanted, the given species stays the basis.
    if (result.limiting) basis = *result.limiting;
    // The species count serves as "no basis"; returning here keeps it from being used as an index.
    if (basis == count) return steps;
    // A comparison makes sense only between two or more amounts. For 2 H2 + O2 with 0.200 mol H2
    // and 0.150 mol O2, the quotients are 0.100 and 0.150, so H2 is limiting although fewer moles
    // of O2 are present.
    if (givenCount > 1) {
        std::string compare = "n " + std::string("\u00F7") + " coefficient:";
        for (const GivenAmount& given : request.amounts) {
            if (!given.amount.quantityGiven) continue;
            const size_t i = given.species;
            const double moles = given.amount.Moles(equation.species[i].formula.mass);
            // The trailing colon marks the first entry, which takes a space instead of a comma.
            compare += (compare.back() == ':' ? " " : ", ") + name(i) + " " +
                       Shown(moles, figures) + kDivide + result.coefficients[i] + " = " +
                       Shown(moles / result.species[i].coefficient, figures);
        }
        steps.push_back(compare + "; the smallest, " + name(basis) + ", is limiting");
    }

    const SpeciesQuantity& from = result.species[basis];
    const std::string fromMoles = Mol(from.moles, figures);
    for (size_t i = 0; i < count; ++i) {
        const SpeciesQuantity& q = result.species[i];
        const Formula& f = equation.species[i].formula;
        // The basis already has its moles from the steps above, so it skips the ratio and mass and
        // gets only a volume or leftover line.
        if (i != basis) {
            steps.push_back("ratio " + name(basis) + " : " + name(i) + " = " +
                            result.coefficients[basis] + " : " + result.coefficients[i]);
            // Equal coefficients leave the moles unchanged, so the ratio line is enough and the
            // mass step goes on from the same number.
            if (result.coefficients[basis] != result.coefficients[i])
                steps.push_back("n(" + name(i) + ") = " + fromMoles + " x " +
                                result.coefficients[i] + kDivide + result.coefficients[basis] +
                                " = " + Mol(q.moles, figures));
            const std::string moles = Mol(q.moles, figures);
            // An electron in a half-equation gets its moles but no mass line.
            if (!f.IsElectron())
                steps.push_back("m(" + name(i) + ") = " + moles + " x " + MolarMassShown(f.mass) +
                                " g/mol = " + Shown(q.grams, figures) + " g");
        }
        // The check for positive moles protects the division below. Volume per mole is Vm for a
        // gas, and its inverse is the concentration for a solution: 0.0250 dm3 for 0.0500 mol
        // gives 0.500 dm3/mol, shown as 2.00 mol/dm3.
        if (q.volumeDm3 && q.moles > 0) {
            const double perMole = *q.volumeDm3 / q.moles;
            if (q.gas)
                steps.push_back("V(" + name(i) + ") = n x Vm = " + Mol(q.moles, figures) + " x " +
                                Shown(perMole, figures) +
                                " dm3/mol = " + VolumeShown(*q.volumeDm3, figures));
            else
                steps.push_back("V(" + name(i) + ") = n / c = " + Mol(q.moles, figures) + kDivide +
                                Shown(1 / perMole, figures) +
                                " mol/dm3 = " + VolumeShown(*q.volumeDm3, figures));
        }
        // The starting amount is rebuilt as left plus reacted: 0.050 mol O2 left and 0.100 mol
        // reacted show as 0.150 - 0.100. The limiting reactant gets no such line.
        if (q.leftMoles && !q.limiting && q.given)
            steps.push_back("left of " + name(i) + ": " + Shown(*q.leftMoles + q.moles, figures) +
                            " - " + Shown(q.moles, figures) + " = " + Mol(*q.leftMoles, figures) +
                            " (" + Shown(*q.leftGrams, figures) + " g)");
    }
    if (result.percentageYield && result.actualGrams && result.theoreticalGrams)
        steps.push_back("percentage yield = " + Shown(*result.actualGrams, figures) + " g" +
                        kDivide + Shown(*result.theoreticalGrams, figures) +
                        " g x 100 = " + Shown(*result.percentageYield, figures) + " %");
    if (result.atomEconomy && request.economyProduct)
        steps.push_back(AtomEconomyStep(equation, result.coefficients, *request.economyProduct,
                                        *result.atomEconomy, figures));
    return steps;
}

}  // namespace portalix::chem
