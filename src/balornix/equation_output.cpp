/*
 * Turns equations and their species into text, table cells and JSON fields. Coefficients arrive as
 * decimal strings, so sign, zero and one are recognised by looking at the characters, with no
 * conversion to a number. FormulaStyle decides between Unicode and plain ASCII in the text forms,
 * while the JSON fields take the plain formula.
 */
#include "balornix/equation_output.h"

#include <charconv>

#include "chem/number_format.h"

namespace portalix {

namespace {

// The arrow the equation was written with.
const char* ArrowText(chem::Arrow arrow, FormulaStyle style) {
    switch (arrow) {
        case chem::Arrow::Equals:
            return " = ";
        case chem::Arrow::Equilibrium:
            return style.unicode ? " \u21cc " : " <=> ";
        // Any arrow other than the equals sign and the equilibrium is written as a simple forward
        // arrow.
        default:
            return style.unicode ? " \u2192 " : " -> ";
    }
}

// The state label as written, without its brackets ("aq"), or none.
const char* StateName(chem::State state) {
    switch (state) {
        case chem::State::Solid:
            return "s";
        case chem::State::Liquid:
            return "l";
        case chem::State::Gas:
            return "g";
        case chem::State::Aqueous:
            return "aq";
        case chem::State::None:
            break;
    }
    // Reached for State::None; the null pointer makes WriteSpeciesFields write a JSON null.
    return nullptr;
}

}  // namespace

const char* SideName(chem::Side side) {
    return side == chem::Side::Reactant ? "reactant" : "product";
}

std::string ShortestNumber(double value) {
    // The shortest round-trip form of a double takes at most 24 characters, so 64 is ample.
    // std::to_chars ignores the locale and adds no terminating null, hence the length taken from
    // result.ptr.
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

std::string GivenEquationText(const chem::Equation& equation, FormulaStyle style) {
    std::vector<std::string> coefficients;
    // EquationText takes one coefficient per species, so a species written without one is passed
    // as "1".
    for (const chem::Species& s : equation.species)
        coefficients.push_back(s.coefficientGiven ? chem::CoefficientText(s.coefficient) : "1");
    return chem::EquationText(equation, coefficients, style.unicode);
}

std::string CombinationText(const chem::Equation& equation,
                            const std::vector<std::string>& coefficients, FormulaStyle style) {
    std::string sides[2];
    // Reactants A, B and C with "2", "-1" and "0" give "2A" on the left and "B" on the right, with
    // C left out. Species beyond the shorter of the two lists are not written.
    for (size_t i = 0; i < equation.species.size() && i < coefficients.size(); ++i) {
        std::string_view c = coefficients[i];
        if (c == "0") continue;
        bool product = equation.species[i].side == chem::Side::Product;
        if (!c.empty() && c[0] == '-') {
            product = !product;
            // The sign goes before the comparison with "1" below, so "-1" also ends up as a bare
            // formula on the other side.
            c.remove_prefix(1);
        }
        std::string& side = sides[product ? 1 : 0];
        if (!side.empty()) side.append(" + ");
        if (c != "1") side.append(c);
        AppendFormula(side, equation.species[i].formula.plain, style);
    }
    return sides[0] + ArrowText(equation.arrow, style) + sides[1];
}

std::vector<std::string> SpeciesCells(const chem::Species& species, const std::string& coefficient,
                                      FormulaStyle style) {
    const chem::Formula& f = species.formula;
    // The mass is rounded to the formula's own number of decimals here, whereas WriteSpeciesFields
    // writes the unrounded value.
    return {FormulaText(f.plain, style), SideName(species.side), coefficient,
            chem::FormatFixed(f.mass, f.massDecimals)};
}

void WriteSpeciesFields(JsonWriter& json, const chem::Species& species,
                        const std::string& coefficient) {
    json.field("formula", species.formula.plain);
    json.key("state");
    if (const char* state = StateName(species.formula.state))
        json.value(state);
    else
        json.null();
    json.field("side", SideName(species.side));
    json.key("coefficient");
    // An empty string means the species has no coefficient, which is distinct from "0".
    if (coefficient.empty())
        json.null();
    else
        json.integer(coefficient);
    json.field("mass", species.formula.mass);
}

}  // namespace portalix
