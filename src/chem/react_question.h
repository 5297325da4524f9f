// The question of reacting quantities, yield and atom economy, read from
// its fields as typed: the equation, the amounts given, the product
// obtained or whose atom economy is wanted, and the gas conditions.  Both
// balornix react (words and options) and the calculator's reacting and
// yield screens read it here.
#pragma once

#include <string_view>

#include "chem/equation.h"
#include "chem/question.h"
#include "chem/reacting.h"

namespace portalix::chem {

// The fields, numbered as FieldError::field gives them; each front fills
// those it asks, the others stay empty.
enum ReactField : int {
    kReactEquation,
    kReactAmounts,  // "H2=4.0g O2=2mol"; none for the atom economy alone
    kReactActual,   // "CaO=5.0g": the product obtained, for the yield
    kReactEconomy,  // "CaO": the product whose atom economy is wanted
    // "CaO=5.0g": the product obtained, for its yield and its atom economy;
    // "CaO" alone: its atom economy.
    kReactObtained,
    kReactGas,     // "RTP", "STP", "25C,100kPa"
    kReactSample,  // "CaCO3=5.00g": an impure sample, for its purity
    kReactLost,    // "0.31g": the mass lost on heating, the (g) products
};

struct ReactFields {
    std::string_view equation, amounts, actual, economy, obtained, gas, sample, lost;
    WeightTable table = WeightTable::Standard;  // the molar masses' weights
};

struct ReactQuestion {
    Equation equation;
    // No amounts and an economy product: the atom economy alone.
    ReactRequest request;
};

Question<ReactQuestion> ReadReactQuestion(const ReactFields& fields);

// What a question without any amount is told, where an answer needs one.
inline constexpr const char* kNoAmountGiven =
    "no amount given: name a reactant or product with its amount, such as H2=4.0g or O2=2mol";

}  // namespace portalix::chem
