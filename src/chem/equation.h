// Chemical equations: reading one, and checking the coefficients it gives.
//
//   equation := side arrow side
//   arrow    := "->" | "-->" | "=>" | "→" | "⟶" | "⇒"     forward
//             | "=" | "<=>" | "<->" | "⇌" | "⇄" | "↔"       "=" or equilibrium
//   side     := species ("+" species)*
//   species  := coefficient? formula       (see formula.h)
//   coefficient := digits ("." digits)?    whole or decimal, e.g. 2 or 1.5,
//                                          spaces allowed before the formula;
//                                          at most 15 digits, 9 of them decimals
//
// In an equation a leading number is the species' coefficient (it
// multiplies the whole species, hydrate parts included), except a whole
// number written against a hydrate: 2CaSO4.H2O is one unit of (CaSO4)2.H2O,
// as the hydrate's formula reads, and says so (2 CaSO4.H2O, with a blank,
// is two units).  A species written twice on one side is one species, its
// coefficients added (H2O + H2O is 2H2O), and said; one on both sides is
// said to cancel: Balance() balances its net change.  A "+" belongs to a
// charge when it is written after "^", inside "^{...}", or right after a
// formula and followed (after any digits and spaces: Fe+3) by another "+",
// an arrow or the end;
// every other "+" separates species: "Na^+ + Cl^-", "Na+ + Cl-" and
// "H2+O2->H2O" all read as meant; so does a charge in brackets, Fe(2+).
// Every species is read even after one fails, so that one reading reports
// the faults of all of them (ChemError::more).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chem/chem_result.h"
#include "chem/formula.h"

namespace portalix::chem {

// The most species an equation may hold.
inline constexpr size_t kMaxSpecies = 200;
// The longest equation text read, in bytes.
inline constexpr size_t kMaxEquationBytes = 65536;

enum class Side : uint8_t { Reactant, Product };

// An exact decimal coefficient: numerator / 10^decimals.
struct Coefficient {
    int64_t numerator = 1;
    int decimals = 0;  // 0..9
    double Value() const;
};

// "2", "1.5": a coefficient as it is written back.
std::string CoefficientText(const Coefficient& coefficient);

struct Species {
    Formula formula;
    Side side = Side::Reactant;
    bool coefficientGiven = false;
    Coefficient coefficient;  // 1 when not given
    int column = 0;           // where the species (its coefficient) starts
};

enum class Arrow : uint8_t { Forward, Equals, Equilibrium };

// How the equation as a whole was read, with its formulas plain and in Unicode.
struct EquationNote {
    std::string plain, unicode;
};

struct Equation {
    std::vector<Species> species;  // reactants first, then products
    Arrow arrow = Arrow::Forward;
    std::vector<EquationNote> notes;
    bool CoefficientsGiven() const;
};

// Whether two formulas are the same species: the same atoms and charge, and
// the same state where both give one (H2O(l) -> H2O(g) is a change).
bool SameSpecies(const Formula& a, const Formula& b);

// How the species read by a rule were read, one note each, in order
// ("Fe2+ read as Fe^2+"; Unicode formulas when asked), then the notes on the
// equation as a whole (a species written twice, on both sides, a hydrate's
// count).
std::vector<std::string> ReadingNotes(const Equation& equation, bool unicode);

Result<Equation> ParseEquation(std::string_view text);
// Every species' mass worked again from `table`'s weights.
void UseWeightTable(Equation& equation, WeightTable table);
// Whether `text` holds one of the arrows (so it is meant as an equation).
bool ContainsArrow(std::string_view text);

// How far given coefficients are from balancing one element (or the charge).
struct ElementBalance {
    ElementId element = 0;  // 0: this entry is the charge
    double reactants = 0;   // atoms (or charge) on the left, coefficients applied
    double products = 0;    // and on the right
};

struct BalanceCheck {
    bool balanced = false;            // decided exactly
    std::vector<ElementBalance> off;  // only the elements (and charge) that differ
};

// Whether the equation's coefficients (1 where none is written) conserve
// every element and the charge.
BalanceCheck CheckBalance(const Equation& equation);

// The equation as text with the given whole coefficients (one per species,
// "1" is left out), plain ("2H2 + O2 -> 2H2O") or Unicode ("2H₂ + O₂ → 2H₂O").
std::string EquationText(const Equation& equation, const std::vector<std::string>& coefficients,
                         bool unicode);

// The species whose formula reads as `text` (its plain form, state label not
// needed: "H2O" finds "H2O(l)"), as an index into Equation::species, or an
// error when there is none or it is on both sides.
Result<size_t> FindSpecies(const Equation& equation, std::string_view text);

}  // namespace portalix::chem
