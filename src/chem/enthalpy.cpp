/*
 * Computes dH by summing coefficient times enthalpy of formation over the products and subtracting
 * the same sum over the reactants. ReactionEnthalpy first settles the coefficients, then settles a
 * state and a value for each species, and last builds the sums and the lines of working from the
 * collected terms. A failure at any stage returns a ChemError instead of a partial result. The
 * terms carry the state, source and decimals used, so the working shows what was calculated.
 */
#include "chem/enthalpy.h"

#include <algorithm>
#include <cmath>

#include "chem/balance.h"
#include "chem/formation_enthalpies.h"
#include "chem/gas_table.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

std::string WithState(const std::string& bare, State state) {
    return state == State::None ? bare : bare + StateLabel(state);
}

// An element's zero is exact by definition, so it is written without decimals; the choice rests on
// the source, so a given or table value of zero keeps its decimals.
std::string ValueText(const EnthalpyTerm& term) {
    return term.source == "element" ? "0" : FormatFixed(term.kjPerMole, term.decimals);
}

// A term as the working shows it: "2 x (-285.83)".
std::string TermText(const EnthalpyTerm& term) {
    const std::string value = ValueText(term);
    return term.coefficientText + " x " + (term.kjPerMole < 0 ? "(" + value + ")" : value);
}

}  // namespace

Result<EnthalpyResult> ReactionEnthalpy(const EnthalpyRequest& request) {
    const Equation& equation = request.equation;
    EnthalpyResult r;
    std::vector<double> coefficients;
    std::vector<std::string> texts;
    // An equation that balances as typed keeps its own coefficients, so dH belongs to the amounts
    // written: halving every coefficient halves dH.
    if (CheckBalance(equation).balanced) {
        for (const Species& s : equation.species) {
            coefficients.push_back(s.coefficient.Value());
            texts.push_back(CoefficientText(s.coefficient));
        }
    } else {
        // Typed coefficients that do not balance are refused, not replaced, because dH scales with
        // them and the answer would be for another equation than the one asked about.
        if (equation.CoefficientsGiven())
            return ChemError{
                "the equation's coefficients do not balance it: balornix balance "
                "finds them",
                0};
        const BalanceResult balanced = Balance(equation);
        if (balanced.status != BalanceStatus::Balanced)
            return ChemError{"the equation cannot be balanced in one way: " + balanced.reason, 0};
        coefficients = balanced.values;
        texts = balanced.coefficients;
        r.working.notes.push_back("balanced as " + EquationText(equation, texts, false));
    }
    r.equation = EquationText(equation, texts, false);
    // What stands on both sides in the same amount does not react: when that
    // is everything, there is no reaction to take an enthalpy change of.
    const bool nothingChanges =
        std::all_of(equation.species.begin(), equation.species.end(), [&](const Species& one) {
            double net = 0;
            for (size_t i = 0; i < equation.species.size(); ++i)
                if (SameSpecies(equation.species[i].formula, one.formula))
                    net += (equation.species[i].side == Side::Product ? 1 : -1) * coefficients[i];
            // Decimal coefficients leave rounding residue in a double: 0.1 + 0.2 - 0.3 is about
            // 5.6e-17, not 0, hence the tolerance.
            return std::fabs(net) < 1e-9;
        });
    if (nothingChanges) return ChemError{"every species is on both sides: nothing changes", 0};

    std::vector<std::string> missing;
    // Starts at 2 and can only be lowered, so values with three decimals still give dH to two.
    int decimals = 2;
    for (size_t i = 0; i < equation.species.size(); ++i) {
        const Formula& f = equation.species[i].formula;
        const std::string bare = WithoutState(f.plain);
        EnthalpyTerm term;
        term.product = equation.species[i].side == Side::Product;
        term.coefficient = coefficients[i];
        term.coefficientText = texts[i];
        State state = f.state;
        bool found = false;
        // The user's values are tried before the element rule and the table, so they override
        // both. The first match wins. States conflict only when both are written and differ.
        for (const GivenFormationEnthalpy& g : request.given) {
            if (WithoutState(g.formula.plain) != bare) continue;
            if (g.formula.state != State::None && state != State::None && g.formula.state != state)
                continue;
            term.kjPerMole = g.kjPerMole;
            term.source = "given";
            term.decimals = g.decimals;
            // A species typed without a state takes the one written with the given value, so the
            // working shows which form the value is for.
            if (state == State::None) state = g.formula.state;
            found = true;
            break;
        }
        const auto element = StandardElementState(f);
        // An element in its standard state keeps the term's default of 0 kJ/mol. Written in
        // another state it is not zero, and goes on to the table.
        if (!found && element && (state == State::None || state == *element)) {
            state = *element;
            term.source = "element";
            found = true;
        }
        if (!found) {
            // With no state written, a single state in the table is adopted and noted, while
            // several are an error, since picking one would silently change dH. With none, the
            // lookup below goes ahead without a state.
            const std::vector<State> states = FormationStates(bare);
            if (state == State::None && states.size() == 1) {
                state = states[0];
                r.working.notes.push_back(bare + " taken as " + WithState(bare, state) +
                                          ", the one state the table holds it in");
            } else if (state == State::None && states.size() > 1) {
                return ChemError{bare + " needs its state: " + WithState(bare, states[0]) +
                                     " and " + WithState(bare, states[1]) +
                                     " have different enthalpies of formation",
                                 equation.species[i].column};
            }
            if (auto entry = FindFormationEnthalpy(bare, state)) {
                term.kjPerMole = entry->kjPerMole;
                term.source = "table";
                term.decimals = entry->decimals;
                found = true;
            }
        }
        term.formula = WithState(bare, state);
        if (!found) {
            // Gathered instead of returned at once, so that one error names all the species still
            // lacking a value.
            missing.push_back(term.formula);
            continue;
        }
        // The least precise value limits dH: -285.83 with a given -286 leaves 0 decimals. An
        // element's exact zero does not count.
        if (term.source != "element") decimals = std::min(decimals, term.decimals);
        r.terms.push_back(term);
    }
    if (!missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list.append(list.empty() ? "" : ", ").append(m);
        return ChemError{"no enthalpy of formation here for " + list + ": give it with --dfh " +
                             missing[0] + "=VALUE (kJ/mol)",
                         0};
    }
    r.decimals = decimals;

    // Each sum to the most decimals of its terms (so it is exact), dH to the
    // fewest among all the values used.
    auto sumOf = [&](bool products, std::string& text, int& places) {
        // The caller's text starts empty and grows by one term at a time; places stays 0 when a
        // side holds only elements.
        double sum = 0;
        places = 0;
        for (const EnthalpyTerm& t : r.terms) {
            if (t.product != products) continue;
            sum += t.coefficient * t.kjPerMole;
            if (t.source != "element") places = std::max(places, t.decimals);
            text.append(text.empty() ? "" : " + ").append(TermText(t));
        }
        return sum;
    };
    std::string table;
    for (const EnthalpyTerm& t : r.terms)
        table.append(table.empty() ? "" : ", ")
            .append(t.formula + " " + ValueText(t) +
                    (t.source == "element" ? " (element)"
                     : t.source == "given" ? " (given)"
                                           : ""));
    r.working.steps.push_back("dfH / kJ/mol: " + table);
    std::string productsText, reactantsText;
    int productPlaces = 0, reactantPlaces = 0;
    const double products = sumOf(true, productsText, productPlaces);
    const double reactants = sumOf(false, reactantsText, reactantPlaces);
    const std::string productsShown = FormatFixed(products, productPlaces);
    const std::string reactantsShown = FormatFixed(reactants, reactantPlaces);
    r.working.steps.push_back("sum over products = " + productsText + " = " + productsShown +
                              " kJ/mol");
    r.working.steps.push_back("sum over reactants = " + reactantsText + " = " + reactantsShown +
                              " kJ/mol");
    // The difference is taken from the unrounded sums and stored unrounded; only the text is
    // rounded. Products of -965.17 and reactants of -74.6 give -890.57, shown as -890.6 when the
    // fewest decimals are 1.
    r.kjPerMole = products - reactants;
    r.working.steps.push_back("dH = products - reactants = " + productsShown + " - " +
                              (reactants < 0 ? "(" + reactantsShown + ")" : reactantsShown) +
                              " = " + FormatFixed(r.kjPerMole, decimals) + " kJ/mol");
    // NoHeatChange reads both r.decimals and r.kjPerMole, so both must be set before this point.
    r.working.notes.push_back(NoHeatChange(r)   ? "dH is 0 to the data's decimals: the reaction is "
                                                  "neither exothermic nor endothermic"
                              : r.kjPerMole < 0 ? "dH is negative: the reaction is exothermic"
                                                : "dH is positive: the reaction is endothermic");
    return r;
}

bool NoHeatChange(const EnthalpyResult& r) {
    // Half a unit in the last decimal shown: with 1 decimal the limit is 0.05, so 0.04 counts as
    // no change and -0.06 as exothermic.
    return std::fabs(r.kjPerMole) < 0.5 * std::pow(10.0, -r.decimals);
}

}  // namespace portalix::chem
