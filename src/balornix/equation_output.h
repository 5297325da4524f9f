// What the balance and react answers share: species as text, sides, exact
// coefficients in JSON, and equations written from coefficients.
#pragma once

#include <string>
#include <vector>

#include "balornix/json_writer.h"
#include "balornix/text_style.h"
#include "chem/equation.h"

namespace portalix {

const char* SideName(chem::Side side);  // "reactant", "product"

// Shortest text that reads back as the same double: 4, 1.5, 0.1.
std::string ShortestNumber(double value);

// The equation with the coefficients it was given (none where it gave none).
std::string GivenEquationText(const chem::Equation& equation, FormulaStyle style);

// One balance of a basis: a negative coefficient puts the species on the
// other side, a zero leaves it out.
std::string CombinationText(const chem::Equation& equation,
                            const std::vector<std::string>& coefficients, FormulaStyle style);

// Rows "Species, Side, Coefficient, g/mol" of a species table.
std::vector<std::string> SpeciesCells(const chem::Species& species, const std::string& coefficient,
                                      FormulaStyle style);

// The fields "formula", "side", "coefficient" (every digit, whatever its
// size; null when there is none) and "mass" of a species object.
void WriteSpeciesFields(JsonWriter& json, const chem::Species& species,
                        const std::string& coefficient);

}  // namespace portalix
