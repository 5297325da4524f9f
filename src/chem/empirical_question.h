// The question of an empirical formula, read from its fields as typed: the
// elements' shares ("C=40.00% H=6.71% O=53.29%", "Mg=2.40g, O=1.60g",
// blanks or commas between the parts, blanks inside them), or a combustion
// analysis ("burnt=0.255g CO2=0.561g H2O=0.306g" in any order, or its
// CO2= and H2O= with the mass burnt in a field of its own, and perhaps the
// nitrogen as N=, N2= or NH3=), formulas' shares for a hydrate
// ("CuSO4=1.60g H2O=0.90g"), or a heating (the salt alone, "CuSO4", with
// the hydrated and the anhydrous mass in fields of their own, or among the
// parts: "CuSO4 hydrated=2.50g anhydrous=1.60g"), and a molar
// mass for the molecular formula ("180.16", "180.16 g/mol", or empty).
// balornix empirical and the calculator's empirical screen read it here,
// and answer it with AnswerEmpirical().
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "chem/amount.h"
#include "chem/empirical.h"
#include "chem/question.h"
#include "chem/weight_table.h"

namespace portalix::chem {

enum EmpiricalField : int {
    kEmpiricalParts,
    kEmpiricalMolarMass,
    kEmpiricalBurnt,
    kEmpiricalHydrated,
    kEmpiricalAnhydrous
};

struct EmpiricalFields {
    std::string_view parts, molarMass, burnt, hydrated = {}, anhydrous = {};
    WeightTable table = WeightTable::Standard;  // for every element's and formula's weight
};

// The sample burnt and the carbon dioxide and water it gave, in grams, and
// the nitrogen weighed as N, N2 or NH3.
struct Burning {
    Measure burnt, co2, h2o;
    std::optional<NitrogenMass> nitrogen;
};

// A salt weighed with its water of crystallisation and after heating.
struct Heating {
    Formula salt;
    Measure hydrated, anhydrous;
};

struct EmpiricalQuestion {
    std::vector<ElementPart> parts;  // columns in the parts field; none for a burning
    std::optional<Burning> burning;
    std::optional<Heating> heating;
    std::optional<double> molarMass;  // g/mol
    WeightTable table = WeightTable::Standard;
};

Question<EmpiricalQuestion> ReadEmpiricalQuestion(const EmpiricalFields& fields);

// The formula the question asks for: from the parts, the burning or the
// heating, weighed from the question's table.
Result<EmpiricalResult> AnswerEmpirical(const EmpiricalQuestion& question);

}  // namespace portalix::chem
