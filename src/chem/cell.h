// An electrochemical cell of two half-cells at standard conditions: which
// electrode is positive, the cell's E, the overall equation (balanced, its
// electrons cancelled) and the free energy change dG = -nFE.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/equation.h"

namespace portalix::chem {

inline constexpr double kFaraday = 96485;  // C/mol, as school data books give it

// A balanced equation: its species and one whole coefficient each.
struct BalancedEquation {
    Equation equation;
    std::vector<std::string> coefficients;
    std::string Text(bool unicode) const { return EquationText(equation, coefficients, unicode); }
};

struct HalfCell {
    std::string couple;  // "Cu2+/Cu", as the table or the user writes it
    BalancedEquation reduction;
    int electrons = 0;       // in the reduction as written
    std::string volts;       // E° as given or tabulated: "+0.34"
    bool given = false;      // the user's own value
    std::string tableVolts;  // given over a value of the table: that value
};

// An ion's concentration other than the standard 1 mol/dm3.
struct IonConcentration {
    std::string ion;      // Hill text, as the half-equations' species have it
    std::string written;  // as typed: "Zn2+"
    double molPerDm3 = 0;
    std::string text;  // the number as typed: "0.10"
};

struct CellQuestion {
    HalfCell first, second;
    std::vector<IonConcentration> concentrations;  // none: standard conditions
};

struct CellResult {
    HalfCell cathode, anode;  // the positive electrode (reduction), the negative
    double volts = 0;         // E cell = E cathode - E anode, > 0
    // With concentrations: E = E cell - (RT/nF) ln Q at 298 K (the Nernst
    // equation), which may be 0 or below; dG is of it.
    std::optional<double> nernstVolts;
    int decimals = 2;  // of E as shown
    BalancedEquation overall;
    int electrons = 0;      // transferred in the overall equation as written
    double kilojoules = 0;  // dG per mole of that equation
    int figures = 3;        // of dG
    AnswerWorking working;
};

// The oxidation the anode does: the reduction written backwards.
std::string OxidationText(const HalfCell& cell, bool unicode);
// E as a cell's voltage is written: its sign always ("+1.10").
std::string SignedVolts(double volts, int decimals);

// Two couples with the same E° have no positive electrode: an error.
Result<CellResult> Cell(const CellQuestion& question);

}  // namespace portalix::chem
