// Balancing an equation: the smallest whole positive coefficients that
// conserve every element and the charge, found from the nullspace of the
// element-and-charge matrix in exact integer arithmetic (64-bit while it
// fits, GMP beyond), so no answer is ever a silent overflow.
#pragma once

#include <string>
#include <vector>

#include "chem/equation.h"

namespace portalix::chem {

enum class BalanceStatus {
    Balanced,    // exactly one balance, every coefficient positive
    Impossible,  // no balance with every species taking part
    NotUnique,   // more than one independent balance
};

struct BalanceResult {
    BalanceStatus status = BalanceStatus::Impossible;
    // Balanced: one whole coefficient per species (exact decimal text, may
    // exceed 64 bits; 0 for a species cancelled against the other side),
    // and the same as doubles for computing with.
    std::vector<std::string> coefficients;
    std::vector<double> values;
    // NotUnique: independent balances, each one whole number per species;
    // every balance of the equation is a combination of them.  Where one
    // can be found (always tried for small equations), every entry is 0 or
    // positive, so each balance reads as a reaction as written; otherwise a
    // negative entry moves that species to the other side.
    std::vector<std::vector<std::string>> basis;
    // Impossible / NotUnique: a sentence saying why, naming species where one
    // is at fault ("Xe cannot take part: its coefficient must be 0").
    std::string reason;
};

// The given coefficients are ignored; CheckBalance() checks them.  A species
// on both sides (a catalyst, a spectator, one formed and used) cancels: it
// gets its net change on the side where it is net consumed or formed and 0
// on the other (both 0 when it does not change), never a split made up
// between them; EquationText() leaves the 0s out, so Fe^3+ + Fe -> Fe^2+ +
// Fe^3+ is answered 2Fe^3+ + Fe -> 3Fe^2+.  An equation whose every species
// is on both sides has no balance.
BalanceResult Balance(const Equation& equation);

}  // namespace portalix::chem
