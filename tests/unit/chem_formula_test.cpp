// Formula reading against hand-checked textbook molar masses on the 2021
// abridged weights, and the errors bad formulas give.
#include <gtest/gtest.h>

#include <cmath>

#include "chem/formula.h"
#include "chem/number_format.h"

using namespace portalix::chem;

namespace {

struct MassCase {
    const char* text;
    const char* shown;  // molar mass as a textbook prints it
    const char* plain;
    int charge;
};

TEST(ChemFormula, TextbookMolarMasses) {
    const MassCase cases[] = {
        {"H2O", "18.015", "H2O", 0},
        {"NaCl", "58.44", "NaCl", 0},
        {"CuSO4.5H2O", "249.68", "CuSO4.5H2O", 0},
        {"CuSO4·5H2O", "249.68", "CuSO4.5H2O", 0},
        {"CuSO₄·5H₂O", "249.68", "CuSO4.5H2O", 0},
        {"2H2O", "36.030", "2H2O", 0},
        {"Na2CO3.10H2O", "286.138", "Na2CO3.10H2O", 0},
        {"C6H12O6", "180.156", "C6H12O6", 0},
        {"Ca(OH)2", "74.092", "Ca(OH)2", 0},
        {"K4[Fe(CN)6]", "368.345", "K4[Fe(CN)6]", 0},
        {"SO4^2-", "96.06", "SO4^2-", -2},
        {"SO₄²⁻", "96.06", "SO4^2-", -2},
        {"Fe^{3+}", "55.845", "Fe^3+", 3},
        {"Na+(aq)", "22.990", "Na^+(aq)", 1},
        {"NH4^+", "18.039", "NH4^+", 1},
        {"OH-", "17.007", "OH^-", -1},
        {"D2O", "20.027", "D2O", 0},
    };
    for (const MassCase& c : cases) {
        auto f = ParseFormula(c.text);
        ASSERT_TRUE(f.ok()) << c.text << ": " << f.error().message << " at " << f.error().column;
        EXPECT_EQ(FormatFixed(f->mass, f->massDecimals), c.shown) << c.text;
        EXPECT_EQ(f->plain, c.plain) << c.text;
        EXPECT_EQ(f->charge, c.charge) << c.text;
    }
}

struct ErrorCase {
    const char* text;
    int column;
};

TEST(ChemFormula, BadFormulasNameTheColumn) {
    const ErrorCase cases[] = {
        {"Ch3OH", 1},
        {"h2o", 1},
        {"WQ", 2},
        {"Xx", 1},
        {"co", 1},
        {"", 1},
        {"H0", 2},
        {"(H2O", 1},
        {"H2O)", 4},
        {"[H2O)", 5},
        {"NH4+", 4},
        {"Na+Cl", 4},
        {"H99999999999999", 2},
    };
    for (const ErrorCase& c : cases) {
        auto f = ParseFormula(c.text);
        ASSERT_FALSE(f.ok()) << c.text;
        EXPECT_EQ(f.error().column, c.column) << c.text << ": " << f.error().message;
    }
}

}  // namespace
