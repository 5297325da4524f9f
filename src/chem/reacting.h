// Reacting quantities: from the amounts given for some species of an
// equation, how much of every species reacts or forms, which reactant
// limits, what is left over, the percentage yield and the atom economy.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chem/amount.h"
#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/equation.h"

namespace portalix::chem {

struct GivenAmount {
    size_t species = 0;  // index into Equation::species
    Amount amount;
};

struct ReactRequest {
    // Amounts of reactants available (the others are in excess), or the
    // amount of one product wanted (the reactants needed are worked out).
    std::vector<GivenAmount> amounts;
    std::optional<GivenAmount> actual;     // product actually obtained: percentage yield
    std::optional<size_t> economyProduct;  // product whose atom economy is wanted
    // The mass of an impure sample of a species whose pure mass is worked
    // out (CaCO3=5.00g): its purity.
    std::optional<GivenAmount> sample;
    // The mass lost on heating (0.31g): what leaves is the products marked
    // (g), and it sets the extent of reaction instead of an amount given.
    std::optional<Amount> lost;
    // Conditions for the volume of every gas species: marked (g), or with no
    // state label and in the table of usual gases (gas_table.h); (s), (l)
    // and (aq) never are.  Without them only gases given or asked for with
    // conditions get one.
    std::optional<GasConditions> gas;
};

struct SpeciesQuantity {
    double coefficient = 0;  // in the balanced equation
    double moles = 0;        // reacting (reactants) or forming (products)
    double grams = 0;
    std::optional<double> volumeDm3;      // gas volume or solution volume, where it applies
    std::optional<double> concentration;  // mol/dm3 found, for a volume given "@?"
    std::optional<double> leftMoles;      // reactants given an amount: what is left
    std::optional<double> leftGrams;
    bool given = false;     // an amount was given for it
    bool limiting = false;  // the reactant that runs out first
    bool excess = false;    // a reactant without any amount written: assumed in excess
    bool gas = false;       // given a gas volume: marked (g), or a usual gas unmarked
};

struct ReactResult {
    std::vector<std::string> coefficients;  // the balanced equation's, exact
    std::vector<SpeciesQuantity> species;   // one per Equation::species
    std::optional<size_t> limiting;
    double extent = 0;                       // moles of reaction: species moles / coefficient
    std::optional<double> theoreticalGrams;  // of the --actual product
    std::optional<double> actualGrams;
    std::optional<double> percentageYield;
    std::optional<double> atomEconomy;  // percent
    std::optional<double> sampleGrams;  // of the --sample, and the percent of it pure
    std::optional<double> purity;
    // Significant figures for showing the results: the fewest among the
    // amounts given, and at least 3.
    int figures = 3;
    // Which species were taken as gases, a yield above 100 %, and the working
    // from the amounts given to every result.
    AnswerWorking working;
};

// The equation is balanced first when it gives no coefficients; given
// coefficients that do not balance are an error that says so, as are an
// equation with no unique balance and a request with no amount.  So is any
// result that is not a finite number: the message names the amount (or the
// gas conditions) that led to it.
Result<ReactResult> React(const Equation& equation, const ReactRequest& request);

// The atom economy of the product with index `product` from the balanced
// equation alone, no amounts needed: its mass over the mass of all the
// reactants, in percent.  The equation's errors are those of React.
struct EconomyResult {
    std::vector<std::string> coefficients;  // the balanced equation's, exact
    double percent = 0;
    AnswerWorking working;
};
Result<EconomyResult> AtomEconomy(const Equation& equation, size_t product);

}  // namespace portalix::chem
