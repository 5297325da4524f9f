/*
 * Draws an enthalpy result as rows of text, with the side of higher enthalpy on top and the dH
 * arrow between the levels. The caller supplies the glyphs and the way formulas are written, so
 * only the layout is decided here.
 */
#include "chem/level_diagram.h"

#include "chem/number_format.h"

namespace portalix::chem {

namespace {

constexpr int kLevelCells = 8;

// One side of the equation: "CH4(g) + 2O2(g)".
std::string SideText(const EnthalpyResult& r, bool products, const FormulaShown& formula) {
    // Keeps the terms of one side in their order and drops a coefficient of 1, as equations are
    // written.
    std::string side;
    for (const EnthalpyTerm& t : r.terms) {
        if (t.product != products) continue;
        side.append(side.empty() ? "" : " + ")
            .append(t.coefficientText == "1" ? "" : t.coefficientText)
            .append(formula(t.formula));
    }
    return side;
}

}  // namespace

std::string EnthalpyChangeText(const EnthalpyResult& r) {
    // NoHeatChange is asked first; otherwise a change of zero would fall through to "endothermic".
    const char* sign = NoHeatChange(r)   ? "neither exothermic nor endothermic"
                       : r.kjPerMole < 0 ? "exothermic"
                                         : "endothermic";
    return "dH = " + FormatFixed(r.kjPerMole, r.decimals) + " kJ/mol (" + sign + ")";
}

std::vector<std::string> LevelDiagram(const EnthalpyResult& r, const FormulaShown& formula,
                                      const LevelGlyphs& glyphs) {
    // Exothermic: the products hold less enthalpy, so they stand below.
    const bool down = r.kjPerMole < 0;
    const std::string reactants = SideText(r, false, formula);
    const std::string products = SideText(r, true, formula);
    std::string level;
    // Repeats the glyph as a string, since one cell may take several bytes.
    for (int i = 0; i < kLevelCells; ++i) level += glyphs.level;
    // No change: one level, and no arrow to draw.
    if (NoHeatChange(r))
        return {"  " + level + "  " + reactants + " and " + products,
                "     " + EnthalpyChangeText(r)};
    const std::string& head = down ? glyphs.down : glyphs.up;
    // The head sits in the last arrow row when pointing down and in the first when pointing up;
    // the middle row is a shaft either way and carries the value.
    return {
        "  " + level + "  " + (down ? reactants : products),
        "     " + (down ? glyphs.shaft : head),
        "     " + glyphs.shaft + "     " + EnthalpyChangeText(r),
        "     " + (down ? head : glyphs.shaft),
        "  " + level + "  " + (down ? products : reactants),
    };
}

}  // namespace portalix::chem
