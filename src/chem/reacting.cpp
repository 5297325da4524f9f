/*
 * Works out a reaction from one number, its extent: the moles of a species divided by its
 * coefficient. React settles the coefficients, refuses requests that contradict themselves, finds
 * the extent from the amounts or from a mass lost, and multiplies it out to each species. Yield,
 * atom economy and purity are then derived from those quantities. The number of figures narrows
 * along the way and must be final before the working is written, since ReactingSteps reads the
 * finished result. AtomEconomy shares the coefficients and the percentage formula but needs no
 * amounts.
 */
#include "chem/reacting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "chem/balance.h"
#include "chem/gas_table.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"

namespace portalix::chem {

namespace {

// Columns in typed text count from 1, so 0 marks a fault of the equation or request as a whole,
// with no character to point at.
ChemError Error(std::string message) {
    return {std::move(message), 0};
}

// Fifteen significant digits hide binary rounding and drop trailing zeros: 4.0 prints as "4", and
// 0.1 + 0.2 as "0.3". The longest such text, with sign and exponent, fits well within the buffer.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string Name(const Equation& equation, size_t index) {
    return equation.species[index].formula.plain;
}

// The coefficients to compute with: the given ones when they balance, else
// the balance found.
bool Coefficients(const Equation& equation, ReactResult& result, std::vector<double>& values,
                  ChemError& error) {
    // Coefficients that were given are checked but not replaced, even when another balance exists.
    // This branch appends to both vectors, so they must arrive empty; their entries then run
    // parallel to equation.species, which the rest of the file relies on when indexing.
    if (equation.CoefficientsGiven()) {
        BalanceCheck check = CheckBalance(equation);
        if (!check.balanced) {
            std::string message = "the coefficients given do not balance:";
            for (const ElementBalance& off : check.off) {
                std::string what =
                    off.element ? std::string(ElementById(off.element).symbol) : "the charge";
                // The first entry is recognised by its address, so the loop must go on taking its
                // elements by reference; a copy would put a comma before the first one too. An
                // element id of 0 stands for the charge.
                message += (&off == &check.off.front() ? " " : ", ") + what + " is " +
                           Number(off.reactants) + " on the left and " + Number(off.products) +
                           " on the right";
            }
            error = Error(message);
            return false;
        }
        for (const Species& s : equation.species) {
            values.push_back(s.coefficient.Value());
            result.coefficients.push_back(CoefficientText(s.coefficient));
        }
        return true;
    }
    BalanceResult balance = Balance(equation);
    if (balance.status != BalanceStatus::Balanced) {
        error = Error(balance.status == BalanceStatus::NotUnique
                          ? "the equation has more than one balance: give the coefficients (" +
                                balance.reason + ")"
                          : "the equation cannot be balanced: " + balance.reason);
        return false;
    }
    values = balance.values;
    result.coefficients = balance.coefficients;
    return true;
}

// A missing value counts as finite, so a species without a volume or a remainder passes the check
// below.
bool Finite(const std::optional<double>& value) {
    return !value || std::isfinite(*value);
}

bool Finite(const SpeciesQuantity& q) {
    return std::isfinite(q.moles) && std::isfinite(q.grams) && Finite(q.volumeDm3) &&
           Finite(q.leftMoles) && Finite(q.leftGrams) && Finite(q.concentration);
}

ChemError NotFinite(const std::string& what) {
    return Error(what + " leads to a result that is not a finite number: give a sensible amount");
}

// The atom economy of product `p` in percent, from the coefficients `c`.
Result<double> EconomyOf(const Equation& equation, const std::vector<double>& c, size_t p) {
    // The bound is tested before the side, so an index past the end is refused without being used.
    if (p >= equation.species.size() || equation.species[p].side != Side::Product)
        return Error("the atom economy is for a product");
    double reactants = 0;
    for (size_t i = 0; i < equation.species.size(); ++i)
        if (equation.species[i].side == Side::Reactant)
            reactants += c[i] * equation.species[i].formula.mass;
    // Only the ratio of the coefficients matters, as a common factor cancels. For CaCO3 = CaO +
    // CO2 with CaO wanted: 100 x 56.1 / 100.1 = 56.0 %.
    return 100.0 * c[p] * equation.species[p].formula.mass / reactants;
}

}  // namespace

Result<EconomyResult> AtomEconomy(const Equation& equation, size_t product) {
    ReactResult balanced;
    std::vector<double> c;
    ChemError error;
    if (!Coefficients(equation, balanced, c, error)) return error;
    auto economy = EconomyOf(equation, c, product);
    if (!economy) return economy.error();
    EconomyResult r;
    // Moved into the result before the working is built, because the step below reads the texts
    // from r.
    r.coefficients = std::move(balanced.coefficients);
    r.percent = *economy;
    // Masses that overflow, or reactants that add up to zero, show up here as infinity or NaN.
    if (!std::isfinite(r.percent)) return NotFinite("the equation's molar masses");
    // With no amounts to take a precision from, the working uses 3 figures, the same default as
    // React's.
    r.working.steps = BuildWorking(3, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
        steps.push_back(AtomEconomyStep(equation, r.coefficients, product, n));
    });
    return r;
}

Result<ReactResult> React(const Equation& equation, const ReactRequest& request) {
    ReactResult result;
    std::vector<double> c;
    ChemError error;
    if (!Coefficients(equation, result, c, error)) return error;
    if (!equation.species.empty())
        NoteWeightTable(equation.species.front().formula.table, result.working.notes);

    size_t count = equation.species.size();
    // Pointers into request.amounts, one per species and null where none was given. They hold as
    // long as the request does and also serve to detect a second amount for the same species.
    std::vector<const Amount*> amountOf(count, nullptr);
    bool reactantGiven = false;
    size_t productsGiven = 0;
    // The maximum stands for "no figures counted yet"; it is turned into 3 wherever a number of
    // figures is needed for display.
    int figures = std::numeric_limits<int>::max();
    std::vector<size_t> unknowns;  // a volume or a concentration to be found
    for (const GivenAmount& given : request.amounts) {
        if (given.species >= count)
            return Error("an amount is given for a species not in the equation");
        if (amountOf[given.species])
            return Error("two amounts are given for " + Name(equation, given.species));
        amountOf[given.species] = &given.amount;
        const Formula& formula = equation.species[given.species].formula;
        // A gas volume contradicts a label such as (aq) or (s). A species without a label is let
        // through.
        if (given.amount.kind == Amount::Kind::Gas && formula.state != State::None &&
            formula.state != State::Gas)
            return Error(formula.plain + " is marked " + StateLabel(formula.state) +
                         ": it has no gas volume (give its mass or moles)");
        // The test is written as !(moles > 0) so that zero and NaN are refused together with
        // negative amounts. The mass is tested as well, since it can overflow while the moles are
        // still finite.
        if (given.amount.Known()) {
            const double moles = given.amount.Moles(formula.mass);
            if (!std::isfinite(moles) || !std::isfinite(moles * formula.mass) || !(moles > 0))
                return NotFinite("the amount of " + formula.plain);
        }
        // Done before unknown amounts are skipped, so the figures of a concentration count even
        // when its volume is what is asked for. A count of 0 sets no limit.
        if (given.amount.figures > 0) figures = std::min(figures, given.amount.figures);
        // An amount still to be found cannot set the extent, so it counts neither as a reactant
        // nor as a product given. It stays in amountOf, and the species loop fills in its volume
        // or concentration.
        if (!given.amount.Known()) {
            unknowns.push_back(given.species);
            continue;
        }
        if (equation.species[given.species].side == Side::Reactant)
            reactantGiven = true;
        else
            ++productsGiven;
    }
    // A mass lost on heating: the gases that leave set the extent.
    double lostPerExtent = 0;
    if (request.lost) {
        if (reactantGiven || productsGiven > 0)
            return Error("give the mass lost on heating or the amounts of species, not both");
        if (request.lost->kind != Amount::Kind::Mass || !request.lost->Known())
            return Error("the mass lost is a mass, such as 0.31g");
        // The grams that leave per mole of reaction. For 2NaHCO3 = Na2CO3 + H2O(g) + CO2(g) that
        // is 18.0 + 44.0 = 62.0 g, so a loss of 0.31 g means an extent of 0.31 / 62.0 = 0.0050
        // mol.
        for (size_t i = 0; i < count; ++i)
            if (equation.species[i].side == Side::Product &&
                equation.species[i].formula.state == State::Gas)
                lostPerExtent += c[i] * equation.species[i].formula.mass;
        if (!(lostPerExtent > 0))
            return Error(
                "no product is marked (g): mark what leaves on heating, such as H2O(g) and "
                "CO2(g)");
        if (request.lost->figures > 0) figures = std::min(figures, request.lost->figures);
        // Counts as the one product known, which carries the request past the checks below that
        // ask for exactly one kind of basis.
        productsGiven = 1;  // the extent is known
    }
    // Must come before the general test that follows, which would also catch this case but could
    // not name the species whose volume or concentration was asked for.
    if (!reactantGiven && productsGiven == 0 && !unknowns.empty()) {
        std::string names;
        for (size_t i : unknowns) names += (names.empty() ? "" : " and ") + Name(equation, i);
        return Error("nothing known to work from: " + names +
                     (unknowns.size() > 1 ? " are" : " is") +
                     " to be found; give the volume and concentration of the other solution "
                     "(H2SO4=21.35cm3@0.100M) or another species' amount");
    }
    if (!reactantGiven && productsGiven == 0)
        return Error("no amount given: give the amount of at least one species");
    // Past this check and the next, the basis is one of three: one or more reactants, a single
    // product, or a mass lost.
    if (reactantGiven && productsGiven > 0)
        return Error(
            "amounts are given for reactants and products: give the product obtained as the actual "
            "amount");
    if (productsGiven > 1)
        return Error("give the amount of one product only: the reactants needed follow from it");

    // The extent of reaction: set by the reactant that runs out first, or by
    // the one product wanted.
    double extent = std::numeric_limits<double>::infinity();
    // For 2H2 + O2 = 2H2O with 2 mol of each reactant, 2 / 2 = 1 and 2 / 1 = 2, so the extent is 1
    // and H2 limits. A tie goes to the species written first, as the comparison is strict. A
    // single reactant given is marked limiting too; a product wanted is not.
    for (size_t i = 0; i < count; ++i) {
        const Amount* amount = amountOf[i];
        if (!amount || !amount->Known()) continue;
        double moles = amount->Moles(equation.species[i].formula.mass);
        double e = moles / c[i];
        if (e < extent) {
            extent = e;
            if (reactantGiven) result.limiting = i;
        }
    }
    // No known amount can stand beside a mass lost, so the loop above has left the extent infinite
    // and it is set here.
    if (request.lost) extent = request.lost->quantity / lostPerExtent;
    result.extent = extent;

    result.species.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Species& s = equation.species[i];
        SpeciesQuantity& q = result.species[i];
        const Amount* amount = amountOf[i];
        q.coefficient = c[i];
        q.moles = c[i] * extent;
        q.grams = q.moles * s.formula.mass;
        q.given = amount && amount->Known();
        // An empty limiting compares unequal to an index, so nothing is marked when the basis is a
        // product or a mass lost.
        q.limiting = result.limiting == i;
        const bool found = amount && amount->quantityGiven && !amount->concentrationGiven;
        // A volume or concentration asked for is of what reacts: never in excess.
        q.excess = reactantGiven && s.side == Side::Reactant && !amount;
        // The order of these cases matters: what was given for the species itself comes before the
        // request's gas conditions, so a gas given with its own conditions keeps them. In this
        // first case the volume is known and the concentration follows: 0.0050 mol in 0.025 dm3 is
        // 0.20 mol/dm3. For a solution with a known concentration, the volume found is that of the
        // part that reacts, which can be less than the volume given.
        if (found) {
            q.volumeDm3 = amount->quantity;
            q.concentration = q.moles / amount->quantity;
        } else if (amount && amount->kind == Amount::Kind::Solution) {
            q.volumeDm3 = q.moles / amount->concentration;
        } else if (amount && amount->kind == Amount::Kind::Gas) {
            q.volumeDm3 = q.moles * amount->gas.MolarVolume();
        } else if (request.gas && TakenAsGas(s.formula)) {
            q.volumeDm3 = q.moles * request.gas->MolarVolume();
            q.gas = true;
            if (s.formula.state == State::None)
                result.working.notes.push_back(s.formula.plain +
                                               " taken as a gas (no state label given)");
        }
        // A species given as a gas volume took an earlier branch, so its flag is set here. The
        // note after the loop and the volume step of the working both depend on it.
        q.gas = q.gas || (amount && amount->kind == Amount::Kind::Gas);
        if (q.given && s.side == Side::Reactant) {
            // The limiting reactant gets exactly 0, because dividing by the coefficient and
            // multiplying back can leave a tiny remainder. The clamp does the same for a second
            // reactant that runs out together with it.
            double left = q.limiting ? 0.0 : amount->Moles(s.formula.mass) - q.moles;
            q.leftMoles = std::max(left, 0.0);
            q.leftGrams = *q.leftMoles * s.formula.mass;
        }
        if (!Finite(q)) {
            if (q.volumeDm3 && !std::isfinite(*q.volumeDm3) && request.gas && !amount)
                return NotFinite("the gas conditions " + request.gas->Text());
            // Chooses the amount to blame: the limiting reactant, else the first known amount,
            // else the species whose result failed, as happens with a mass lost.
            size_t from = result.limiting.value_or(count);
            for (size_t j = 0; j < count && from == count; ++j)
                if (amountOf[j] && amountOf[j]->Known()) from = j;
            return NotFinite("the amount of " + Name(equation, from < count ? from : i));
        }
    }
    if (request.gas && std::none_of(result.species.begin(), result.species.end(),
                                    [](const SpeciesQuantity& q) { return q.gas; }))
        result.working.notes.push_back(
            "no species is a gas: mark a gas with (g), such as CO2(g), for its volume");

    if (request.actual) {
        const GivenAmount& actual = *request.actual;
        if (actual.species >= count || equation.species[actual.species].side != Side::Product)
            return Error("the actual amount must be of a product");
        if (!actual.amount.Known()) return Error("the actual amount needs a quantity");
        const Formula& f = equation.species[actual.species].formula;
        // Compared in moles, so the amount obtained may be given in another form than a mass. With
        // 5.6 g expected and 5.0 g of CaO obtained, the yield is 89 %.
        double actualMoles = actual.amount.Moles(f.mass);
        result.theoreticalGrams = result.species[actual.species].grams;
        result.actualGrams = actualMoles * f.mass;
        result.percentageYield = 100.0 * actualMoles / result.species[actual.species].moles;
        if (!std::isfinite(*result.percentageYield) || !std::isfinite(*result.actualGrams))
            return NotFinite("the actual amount of " + f.plain);
        // The small margin lets a yield of exactly 100 % pass despite rounding. Going over is a
        // warning and the results are still returned, whereas a purity over 100 % further down is
        // an error.
        if (*result.percentageYield > 100.0 * (1 + 1e-9))
            result.working.warnings.push_back(
                "more than the theoretical yield: the product may be wet or impure, or a mass is "
                "wrong");
        if (actual.amount.figures > 0) figures = std::min(figures, actual.amount.figures);
    }

    if (request.economyProduct) {
        auto economy = EconomyOf(equation, c, *request.economyProduct);
        if (!economy) return economy.error();
        result.atomEconomy = *economy;
    }

    if (request.sample) {
        const GivenAmount& sample = *request.sample;
        if (sample.species >= count) return Error("the sample is of a species not in the equation");
        const Formula& f = equation.species[sample.species].formula;
        // The pure mass must follow from some other amount. Had the sample's species a known
        // amount of its own, that amount would be compared with the sample instead of a mass
        // worked out.
        if (amountOf[sample.species] && amountOf[sample.species]->Known())
            return Error("the sample of " + f.plain +
                         " is what is found pure: give the amount of another species, not of " +
                         f.plain + " itself");
        if (!sample.amount.Known()) return Error("the sample needs its mass, such as CaCO3=5.00g");
        result.sampleGrams = sample.amount.Moles(f.mass) * f.mass;
        const double pure = result.species[sample.species].grams;
        // Pure mass over sample mass: 4.50 g found in a 5.00 g sample is 90.0 %.
        result.purity = 100.0 * pure / *result.sampleGrams;
        if (!std::isfinite(*result.purity)) return NotFinite("the sample of " + f.plain);
        if (sample.amount.figures > 0) figures = std::min(figures, sample.amount.figures);
        // The sample is the last source of figures, so this equals the number stored in the result
        // just below.
        const int shown = figures == std::numeric_limits<int>::max() ? 3 : std::max(3, figures);
        if (*result.purity > 100.0 * (1 + 1e-9))
            return Error("the sample (" + FormatSignificant(*result.sampleGrams, shown) +
                         " g) is less than the " + FormatSignificant(pure, shown) + " g of " +
                         f.plain + " found in it: a mass or the equation is wrong");
    }

    // Set before the call that follows, which rounds the whole working by it. Amounts of 2 and 4
    // figures give a minimum of 2, raised here to 3.
    result.figures = figures == std::numeric_limits<int>::max() ? 3 : std::max(3, figures);
    result.working.steps = ReactingSteps(equation, request, result);
    return result;
}

}  // namespace portalix::chem
