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
        default:
            return style.unicode ? " \u2192 " : " -> ";
    }
}

}  // namespace

const char* SideName(chem::Side side) {
    return side == chem::Side::Reactant ? "reactant" : "product";
}

nlohmann::ordered_json CoefficientJson(const std::string& exact) {
    long long value = 0;
    const char* last = exact.data() + exact.size();
    const auto [end, ec] = std::from_chars(exact.data(), last, value);
    if (ec == std::errc() && end == last) return value;
    return exact;
}

std::string ShortestNumber(double value) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

std::string GivenEquationText(const chem::Equation& equation, FormulaStyle style) {
    std::vector<std::string> coefficients;
    for (const chem::Species& s : equation.species)
        coefficients.push_back(s.coefficientGiven ? chem::CoefficientText(s.coefficient) : "1");
    return chem::EquationText(equation, coefficients, style.unicode);
}

std::string CombinationText(const chem::Equation& equation,
                            const std::vector<std::string>& coefficients, FormulaStyle style) {
    std::string sides[2];
    for (size_t i = 0; i < equation.species.size() && i < coefficients.size(); ++i) {
        std::string_view c = coefficients[i];
        if (c == "0") continue;
        bool product = equation.species[i].side == chem::Side::Product;
        if (!c.empty() && c[0] == '-') {
            product = !product;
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
    return {FormulaText(f.plain, style), SideName(species.side), coefficient,
            chem::FormatFixed(f.mass, f.massDecimals)};
}

nlohmann::ordered_json SpeciesJson(const chem::Species& species, const std::string& coefficient) {
    nlohmann::ordered_json j;
    j["formula"] = species.formula.plain;
    j["side"] = SideName(species.side);
    j["coefficient"] =
        coefficient.empty() ? nlohmann::ordered_json() : CoefficientJson(coefficient);
    j["mass"] = species.formula.mass;
    return j;
}

}  // namespace portalix
