/*
 * Works out Kc or Kp as products over reactants, each raised to its coefficient, and writes out
 * the steps a reader can redo. Coefficients are settled first because they are the exponents, then
 * the value of each species at equilibrium is taken as given or derived from one known amount. The
 * arithmetic then runs twice: in plain doubles for the returned value, and again inside the
 * BuildWorking callback on ShownNumber values for the text. That callback reads the symbol, units,
 * figures and ICE rows from the result, so these must be filled in before it runs.
 */
#include "chem/equilibrium.h"

#include <algorithm>
#include <cmath>

#include "chem/balance.h"
#include "chem/number_format.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

// Only a formula marked solid or liquid is left out; one in any other state counts towards K.
bool InK(const Formula& formula) {
    return formula.state != State::Solid && formula.state != State::Liquid;
}

// Power 0 gives an empty string and power 1 the bare unit; negative powers are kept, so ("mol",
// -2) gives "mol^-2".
std::string Power(const std::string& unit, int power) {
    if (power == 0) return "";
    return unit + (power == 1 ? "" : "^" + std::to_string(power));
}

// A value to a whole power as a product a reader redoes: "1.5 x 1.5 x 1.5".
std::string PowerText(const ShownNumber& x, int power) {
    std::string text = x.text;
    for (int i = 1; i < power; ++i) text += " x " + x.text;
    return text;
}

// Repeated multiplication, matching the product PowerText spells out: power 3 gives x times x
// times x.
Worked PowerOf(Worked x, int power) {
    Worked r{1, 1};
    for (int i = 0; i < power; ++i) r = r * x;
    return r;
}

}  // namespace

// Species indices in the request must be valid for its equation. With Given::Initial,
// atEquilibrium must be set, and with inMoles volumeDm3 as well, because both are dereferenced
// unchecked.
Result<EquilibriumResult> EquilibriumConstant(const EquilibriumRequest& request) {
    const Equation& equation = request.equation;
    EquilibriumResult r;
    std::vector<std::string> texts;
    std::vector<double> coefficients;
    // Coefficients that already balance are kept as written, since scaling them changes K: 2N2 +
    // 6H2 <=> 4NH3 has the square of the K for N2 + 3H2 <=> 2NH3.
    if (CheckBalance(equation).balanced) {
        for (const Species& s : equation.species) {
            texts.push_back(CoefficientText(s.coefficient));
            coefficients.push_back(s.coefficient.Value());
        }
    } else {
        // Written coefficients that fail to balance are refused, not replaced, because K would
        // then belong to a different equation from the one asked about.
        if (equation.CoefficientsGiven())
            return ChemError{"the equation's coefficients do not balance it", 0};
        const BalanceResult balanced = Balance(equation);
        if (balanced.status != BalanceStatus::Balanced)
            return ChemError{"the equation cannot be balanced in one way", 0};
        texts = balanced.coefficients;
        coefficients = balanced.values;
        r.working.notes.push_back("balanced as " + EquationText(equation, texts, false));
    }
    r.equation = EquationText(equation, texts, false);
    // Each coefficient is later cast to int as an exponent and its power written out factor by
    // factor, so fractions would be truncated and large powers would make very long steps.
    for (double c : coefficients)
        if (c != std::floor(c) || c > 8)
            return ChemError{"K is worked here for whole coefficients up to 8", 0};
    const bool pressures = request.given == EquilibriumRequest::Given::Pressures;
    r.symbol = pressures ? "Kp" : "Kc";

    // The value of each species in K, at equilibrium.
    const size_t n = equation.species.size();
    // An empty entry means no value was given, which differs from a given 0; the check further
    // down depends on this.
    std::vector<std::optional<double>> at(n);
    std::vector<int> figures(n, 0);
    int fewest = 99;
    if (request.given != EquilibriumRequest::Given::Initial) {
        for (const EquilibriumAmount& a : request.amounts) {
            at[a.species] = a.value;
            figures[a.species] = a.figures;
            fewest = std::min(fewest, a.figures);
        }
    } else {
        const EquilibriumAmount& known = *request.atEquilibrium;
        // Dividing by 1 leaves amounts already in mol/dm3 unchanged, so both kinds of input share
        // the same formulas.
        const double volume = request.inMoles ? *request.volumeDm3 : 1;
        std::vector<double> initial(n, 0);
        for (const EquilibriumAmount& a : request.amounts) {
            initial[a.species] = a.value / volume;
            fewest = std::min(fewest, a.figures);
        }
        fewest = std::min(fewest, known.figures);
        if (request.inMoles) fewest = std::min(fewest, request.volumeFigures);
        auto sign = [&](size_t i) {
            return equation.species[i].side == Side::Product ? 1.0 : -1.0;
        };
        // x is the extent of reaction per unit coefficient. For N2 + 3H2 <=> 2NH3 starting from
        // 1.0 N2 and 3.0 H2, with 0.40 NH3 at equilibrium, x = (0.40 - 0) / 2 = 0.20, so N2 ends
        // at 0.80 and H2 at 2.4. A known reactant has sign -1, so its loss also gives a positive
        // x.
        const double x = (known.value / volume - initial[known.species]) /
                         (sign(known.species) * coefficients[known.species]);
        for (size_t i = 0; i < n; ++i) {
            const Formula& f = equation.species[i].formula;
            const double change = sign(i) * coefficients[i] * x;
            // The known species keeps its measured value, so no rounding from going through x
            // creeps in.
            const double e = i == known.species ? known.value / volume : initial[i] + change;
            // A reactant used up completely can land a hair below zero through rounding; that much
            // is tolerated and clamped to 0, and anything lower is an error.
            if (e < -1e-12)
                return ChemError{"the amounts give " + f.plain +
                                     " less than none at equilibrium: check which was at the "
                                     "start and which at equilibrium",
                                 0};
            // A row is added for every species, solids and liquids too, so that r.ice can be
            // indexed by species below.
            r.ice.push_back({f.plain, initial[i], change, std::max(0.0, e)});
            if (InK(f)) at[i] = std::max(0.0, e);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const Formula& f = equation.species[i].formula;
        if (!InK(f)) {
            r.working.notes.push_back(f.plain + " is a solid or liquid: it does not appear in " +
                                      r.symbol);
            continue;
        }
        // Reached only when equilibrium values were given directly, since the ICE branch fills in
        // every species that appears in K.
        if (!at[i])
            return ChemError{"give " + f.plain + "'s " +
                                 (pressures ? "partial pressure" : "concentration") +
                                 " at equilibrium too",
                             0};
    }
    // At least 3 figures are shown even for less precise input; 99 still standing means no amount
    // was listed.
    r.figures = std::max(3, fewest == 99 ? 3 : fewest);

    double top = 1, bottom = 1;
    r.deltaN = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!InK(equation.species[i].formula)) continue;
        const int power = static_cast<int>(coefficients[i]);
        const double value = std::pow(*at[i], power);
        if (equation.species[i].side == Side::Product) {
            top *= value;
            r.deltaN += power;
        } else {
            bottom *= value;
            r.deltaN -= power;
        }
    }
    // With no reactant in K, bottom stays 1 and passes; a zero here comes from a reactant whose
    // value is 0 or underflows when raised to its power.
    if (bottom == 0) return ChemError{"a reactant at 0 at equilibrium leaves K without a value", 0};
    r.value = top / bottom;
    // Catches overflow as well as a product at 0, which would make K zero.
    if (!std::isfinite(r.value) || r.value == 0)
        return ChemError{"K comes out as no finite, non-zero number", 0};
    // Each concentration contributes mol dm^-3, so deltaN = -2 gives "mol^-2 dm^6", and deltaN = 0
    // gives no units.
    r.units =
        pressures
            ? Power(request.pressureUnit, r.deltaN)
            : (r.deltaN == 0 ? "" : Power("mol", r.deltaN) + " " + Power("dm", -3 * r.deltaN));

    // Only the steps are assigned, so the notes already added to r.working stay.
    r.working.steps = BuildWorking(r.figures, [&](WorkingNumbers& w,
                                                  std::vector<std::string>& steps) {
        const std::string open = pressures ? "p(" : "[";
        const std::string close = pressures ? ")" : "]";
        std::vector<ShownNumber> values(n);
        if (!r.ice.empty()) {
            const EquilibriumAmount& known = *request.atEquilibrium;
            const double volume = request.inMoles ? *request.volumeDm3 : 1;
            ShownNumber v = WorkingNumbers::Exact("1", 1);
            if (request.inMoles) v = w.Given(volume, request.volumeFigures);
            const ShownNumber given = w.Given(known.value, known.figures);
            const ShownNumber knownConc = request.inMoles ? w.Carried(given / v) : given;
            const IceRow& row = r.ice[known.species];
            const ShownNumber start = w.Carried(Worked{row.initial, row.initial});
            const ShownNumber coefficient =
                WorkingNumbers::Exact(texts[known.species], coefficients[known.species]);
            if (request.inMoles)
                steps.push_back("[" + row.formula + "] at equilibrium = " + given.text +
                                " mol \u00F7 " + v.text + " dm3 = " + knownConc.text + " mol/dm3");
            const bool product = equation.species[known.species].side == Side::Product;
            // The same x as above, with the subtraction turned round for a reactant so that the
            // text shows a loss as start minus equilibrium.
            const ShownNumber x = w.Carried(product ? (knownConc - start) / coefficient
                                                    : (start - knownConc) / coefficient);
            steps.push_back(std::string("change: x = ") +
                            (product ? "(" + knownConc.text + " - " + start.text + ")"
                                     : "(" + start.text + " - " + knownConc.text + ")") +
                            " / " + coefficient.text + " = " + x.text + " mol/dm3");
            for (size_t i = 0; i < n; ++i) {
                const IceRow& ice = r.ice[i];
                if (i == known.species) {
                    values[i] = knownConc;
                    continue;
                }
                const ShownNumber begin = w.Carried(Worked{ice.initial, ice.initial});
                const ShownNumber nu = WorkingNumbers::Exact(texts[i], coefficients[i]);
                const bool isProduct = equation.species[i].side == Side::Product;
                values[i] = w.Carried(isProduct ? begin + nu * x : begin - nu * x);
                steps.push_back("[" + ice.formula + "] = " + begin.text +
                                (isProduct ? " + " : " - ") + nu.text + " x " + x.text + " = " +
                                values[i].text + " mol/dm3");
            }
        } else {
            for (size_t i = 0; i < n; ++i)
                if (at[i]) values[i] = w.Given(*at[i], figures[i]);
        }
        std::string expression, topText, bottomText;
        Worked num{1, 1}, den{1, 1};
        std::vector<std::string> numParts, denParts;
        for (size_t i = 0; i < n; ++i) {
            if (!InK(equation.species[i].formula)) continue;
            const int power = static_cast<int>(coefficients[i]);
            const std::string name = open + WithoutState(equation.species[i].formula.plain) +
                                     close + (power == 1 ? "" : "^" + std::to_string(power));
            // A species with power 1 goes into the final fraction as it is; higher powers get a
            // step of their own first.
            ShownNumber term = values[i];
            if (power > 1) {
                term = w.Carried(PowerOf(values[i], power));
                steps.push_back(name + " = " + PowerText(values[i], power) + " = " + term.text);
            }
            const bool product = equation.species[i].side == Side::Product;
            (product ? numParts : denParts).push_back(term.text);
            (product ? topText : bottomText)
                .append((product ? topText : bottomText).empty() ? "" : " ")
                .append(name);
            if (product)
                num = num * term;
            else
                den = den * term;
        }
        auto joined = [](const std::vector<std::string>& parts) {
            std::string s;
            for (const std::string& p : parts) s.append(s.empty() ? "" : " x ").append(p);
            return s.empty() ? std::string("1") : s;
        };
        const std::string numText = joined(numParts);
        const std::string denText =
            denParts.size() > 1 ? "(" + joined(denParts) + ")" : joined(denParts);
        const std::string result =
            w.Result(num / den).text + (r.units.empty() ? "" : " " + r.units);
        // With no reactant in K, as in CaCO3(s) <=> CaO(s) + CO2(g), the line has no fraction: Kp
        // = p(CO2) = its value.
        if (denParts.empty())
            steps.push_back(r.symbol + " = " + topText + " = " + numText + " = " + result);
        else
            steps.push_back(r.symbol + " = " + (topText.empty() ? "1" : topText) + " / " +
                            (denParts.size() > 1 ? "(" + bottomText + ")" : bottomText) + " = " +
                            (numParts.size() > 1 ? "(" + numText + ")" : numText) + " / " +
                            denText + " = " + result);
    });
    return r;
}

}  // namespace portalix::chem
