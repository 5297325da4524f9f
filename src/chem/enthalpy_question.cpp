/*
 * Turns the typed equation and the optional list of SPECIES=VALUE words into an EnthalpyRequest.
 * The equation is parsed first, and any error is returned tied to its field, with columns counted
 * from the start of that field.
 */
#include "chem/enthalpy_question.h"

#include <optional>

#include "chem/amount.h"
#include "chem/field_words.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

// A bare number and one with the unit mean the same, so both have factor 1.
constexpr std::pair<std::string_view, double> kKilojoules[] = {{"", 1}, {"kJ/mol", 1}};

}  // namespace

Question<EnthalpyRequest> ReadEnthalpyQuestion(const EnthalpyFields& fields) {
    if (!Filled(fields.equation))
        return InField(kEnthalpyEquation,
                       {"give the equation: CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)", 0});
    auto equation = ParseEquation(fields.equation);
    if (!equation) return InField(kEnthalpyEquation, equation.error());
    EnthalpyRequest request{*equation, {}};
    std::optional<FieldError> fault;
    ForEachWord(
        fields.given,
        [&](std::string_view word, size_t offset) {
            // Once a word has failed the rest are passed over, so the first fault is the one
            // reported.
            if (fault) return;
            // Splits at the last "=", so what follows it is the number alone; an "=" in first
            // place leaves no species and is refused.
            const size_t equals = word.rfind('=');
            if (equals == std::string_view::npos || equals == 0) {
                fault =
                    InField(kEnthalpyGiven, {"give each as SPECIES=VALUE in kJ/mol: H2O(l)=-285.8",
                                             static_cast<int>(offset) + 1});
                return;
            }
            auto formula = ParseFormula(word.substr(0, equals));
            if (!formula) {
                fault = InField(kEnthalpyGiven, Within(formula.error(), offset));
                return;
            }
            const std::string_view number = word.substr(equals + 1);
            auto value = ParseMeasure(number, kKilojoules, "an enthalpy of formation",
                                      "-285.8, -285.8kJ/mol", true);
            if (!value) {
                fault = InField(kEnthalpyGiven, Within(value.error(), offset + equals + 1));
                return;
            }
            // The unit is cut off before the decimals are counted: "-285.8kJ/mol" becomes
            // "-285.8", which has 1. That count later limits the decimals dH is shown to.
            std::string digits(number);
            if (digits.ends_with("kJ/mol")) digits.resize(digits.size() - 6);
            request.given.push_back(
                {*formula, value->value, std::max(0, DecimalsOf(Trimmed(digits)))});
        },
        " ,");
    if (fault) return *fault;
    return request;
}

}  // namespace portalix::chem
