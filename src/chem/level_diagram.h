// A reaction's enthalpy change as an energy level diagram: the reactants
// and the products as two levels, the one of more enthalpy on top, the
// arrow of dH between them (down for an exothermic reaction, up for an
// endothermic one) with its value beside it.  The layout is worked out here
// once; each front gives the characters its display has and writes the
// formulas its own way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chem/enthalpy.h"

namespace portalix::chem {

// The characters a diagram is drawn in, each one cell wide.
struct LevelGlyphs {
    std::string level;  // one cell of a level's line
    std::string shaft;  // the arrow's line
    std::string up;     // its head, pointing up
    std::string down;   // and pointing down
};

// A formula (plain, with its state) as the front shows it.
using FormulaShown = std::function<std::string(const std::string&)>;

// "dH = -890.36 kJ/mol (exothermic)": the change and its sign in words.
std::string EnthalpyChangeText(const EnthalpyResult& r);

// The diagram's rows, top to bottom.
std::vector<std::string> LevelDiagram(const EnthalpyResult& r, const FormulaShown& formula,
                                      const LevelGlyphs& glyphs);

}  // namespace portalix::chem
