// The numbers of a working, shown so that every line gives its own result
// when a reader redoes it on a calculator from the numbers it shows.
//
// Each number carries two values: the one its text says (what a reader
// computes with) and the engine's own at full precision.  A line's result
// is computed from the numbers shown, so it always recomputes; data are
// shown with every digit given, molar masses as a periodic table gives
// them, and values carried on to later lines with a guard digit.  Where a
// result so computed would round otherwise than the engine's answer, the
// whole working is made again with more care (more guard digits, then the
// molar masses and constants to all their decimals), so that the working
// ends on the answer shown beside it.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chem/formula.h"

namespace portalix::chem {

// A quantity of a working: computed from the numbers shown, and exactly.
struct Worked {
    double shown = 0;
    double exact = 0;
};
inline Worked operator*(Worked a, Worked b) {
    return {a.shown * b.shown, a.exact * b.exact};
}
inline Worked operator/(Worked a, Worked b) {
    return {a.shown / b.shown, a.exact / b.exact};
}
inline Worked operator+(Worked a, Worked b) {
    return {a.shown + b.shown, a.exact + b.exact};
}
inline Worked operator-(Worked a, Worked b) {
    return {a.shown - b.shown, a.exact - b.exact};
}
// -log10 x: a pH, pOH or pKa.
inline Worked MinusLog(Worked x) {
    return {-std::log10(x.shown), -std::log10(x.exact)};
}

// A number as a working shows it; `worked.shown` is the value of `text`.
struct ShownNumber {
    std::string text;
    Worked worked;
    operator Worked() const { return worked; }  // NOLINT: a shown number computes as its value
};

class WorkingNumbers {
  public:
    // `figures`: of the answers; `care` 0 for the plainest working.
    WorkingNumbers(int figures, int care) : figures_(figures), care_(care) {}
    static constexpr int kMostCare = 3;

    int figures() const { return figures_; }

    // A number given, as typed: to the figures it was typed with (the
    // answers' where not known), and never fewer than its digits.
    ShownNumber Given(double value, int typedFigures = 0) const;
    // A count, a coefficient as written, a constant stated in full.
    static ShownNumber Exact(std::string text, double value);
    // A molar mass: to 2 decimals (3 below 10 g/mol, 5 for the electron), or
    // to its table decimals with the most care.
    ShownNumber MolarMass(const Formula& formula) const;
    ShownNumber MolarMass(double gramsPerMole, int tableDecimals) const;
    // A molar mass summed from `table`'s weights: the school table's in its
    // tenths (18.0), as its weights are.
    ShownNumber MolarMass(double gramsPerMole, int tableDecimals, WeightTable table) const;
    // A constant known to more figures than a working shows (R = 8.314...):
    // to `figures`, in full with the most care.
    ShownNumber Constant(double value, int figures) const;
    // A line's own result that no answer shows (a ratio multiplied), to
    // `decimals` places: it recomputes, and is not checked.
    static ShownNumber Computed(Worked value, int decimals);
    // A value carried on to later lines: the answers' figures and a guard
    // digit (more with more care).
    ShownNumber Carried(Worked value);
    // An answer, to the answers' figures.
    ShownNumber Result(Worked value);
    // To `decimals` places (ratios, percentages), `guard` more with care.
    ShownNumber Fixed(Worked value, int decimals, bool carried = false);
    // To the place 10^-decimals and at least a guard digit more with care:
    // a term of a difference whose result is shown to that place.
    ShownNumber AtPlace(Worked value, int decimals);

    // Every number shown so far rounds, to the answers' figures, as the
    // engine's own value does.
    bool agrees() const { return agrees_; }

  private:
    int guard() const { return 1 + (care_ < kMostCare ? care_ : kMostCare - 1); }
    ShownNumber Checked(std::string text, Worked value, const std::string& answer,
                        const std::string& exact);

    int figures_;
    int care_;
    bool agrees_ = true;
};

using WorkingBuilder = std::function<void(WorkingNumbers&, std::vector<std::string>&)>;

// The steps `build` writes, with the least care at which they agree with
// the engine's answers (the most care otherwise).
std::vector<std::string> BuildWorking(int figures, const WorkingBuilder& build);

// The division sign between a working's numbers: "10.0 g ÷ 100.09 g/mol".
inline constexpr const char* kDivide = " \u00F7 ";

// A volume in dm3, with its cm3 beside it when it shows below 1 dm3:
// "0.0125 dm3 (12.5 cm3)".
std::string VolumeText(const ShownNumber& dm3);

}  // namespace portalix::chem
