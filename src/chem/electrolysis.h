// Electrolysis (Faraday's laws): from a current and a time, the charge, the
// moles of electrons and the mass (or a gas's volume at RTP) discharged at an
// electrode; or from that mass and the current the time, or from the mass
// and the time the current.
#pragma once

#include <optional>
#include <string>

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/formula.h"

namespace portalix::chem {

// What is discharged: the ion (or the gas) named, the product formed and
// the electrons per unit of product.
struct Discharge {
    std::string ion;           // plain, as read: "Cu^2+"
    Formula product;           // Cu, H2, Cl2, O2
    int electrons = 0;         // per unit of product: 2 for Cu from Cu^2+
    std::string halfEquation;  // plain: "Cu^2+ + 2e^- -> Cu", "2Cl^- -> Cl2 + 2e^-"
    bool gas = false;          // a gas at room conditions: its volume at RTP too
};

// A measure as typed: its value in the base unit (A, s, g or dm3) and the
// number and unit written, for the working.
struct Typed {
    double value = 0;
    int figures = 0;
    double written = 0;  // in the unit typed
    std::string unit;    // "min"
    double toBase = 1;   // the unit in A, s, g, dm3
};

struct ElectrolysisQuestion {
    Discharge discharge;
    std::optional<Typed> current, time, mass, volume;  // two of current, time, mass or volume
};

struct ElectrolysisResult {
    double coulombs = 0, electronMoles = 0, productMoles = 0;
    double amperes = 0, seconds = 0, grams = 0;
    std::optional<double> volumeDm3;  // a gas's, at RTP
    int figures = 3;
    AnswerWorking working;
};

Result<ElectrolysisResult> Electrolysis(const ElectrolysisQuestion& question);

// A time as people say it: seconds below 1000 s, then minutes, then hours
// ("1807 s" is "30.1 min").
std::string DurationText(double seconds, int figures);
// A charge to its figures, in whole coulombs where the e form would hide
// them ("3600 C", not "3.60e+03").
std::string ChargeText(double coulombs, int figures);

}  // namespace portalix::chem
