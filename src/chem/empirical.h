// Empirical and molecular formulas from a composition: the moles of each
// element, divided by the smallest, made whole.
//
// Ratios are made whole by the first multiplier of 1 to kMaxMultiplier
// that brings every one within kRatioTolerance of a whole number (x2 for
// 1.5, x3 for 1.33, x4 for 1.25, x7 for heptane's 2.29, ...); so the
// tolerance on a ratio itself is 0.1 / multiplier, and 1.45 is never taken
// for 1.5 by accident of a wide margin.  Data that no multiplier fits are
// said to fit no simple ratio, never rounded into a formula.  The fit is
// told as it is: how far the formula is off the ratio found, the nearest
// simpler formulas and how far each is off, and for a large multiplier a
// warning where the data are too coarse for it (their last figure, times
// the multiplier, reaches the tolerance) or fit it less closely than their
// figures allow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chem/answer_working.h"
#include "chem/chem_result.h"
#include "chem/elements.h"
#include "chem/formula.h"
#include "chem/molar_mass_steps.h"
#include "chem/weight_table.h"

namespace portalix::chem {

inline constexpr double kRatioTolerance = 0.1;
inline constexpr int kMaxMultiplier = 8;
// From this multiplier on a fit is warned of where the data cannot carry it.
inline constexpr int kLargeMultiplier = 4;
// A molar mass within kMultipleTolerance (relative) of a whole multiple of
// the empirical formula's mass, and less than kMultipleReach of the way to
// the next, gives the molecular formula (176 for CH2O's 30.03: 5.86, so 6,
// 2.3 % off, said so); the multiple is at most kMaxFactor.
inline constexpr double kMultipleTolerance = 0.05;
inline constexpr double kMultipleReach = 0.25;
inline constexpr int kMaxFactor = 1000;
// A mole ratio above this (to the smallest) fits no simple ratio.
inline constexpr double kMaxRatio = 1000;

// One element's share, or a formula's (a hydrate: CuSO4=1.60g H2O=0.90g,
// whose formula is the formulas joined, CuSO4.5H2O).
struct ElementPart {
    ElementId element = 0;
    double value = 0;      // grams, or percent by mass
    bool percent = false;  // all parts of one question agree
    int figures = 3;       // significant figures as written
    // Where the part's symbol and its value stand (1-based) in the text the
    // front reports errors for; 0 for a part that was never typed.
    int column = 0;
    int valueColumn = 0;
    std::optional<Formula> formula = std::nullopt;  // a formula's part: `element` unused
};

struct EmpiricalResult {
    std::vector<std::string> names;  // the parts' symbols or formulas, as given
    bool formulas = false;           // the parts are formulas, joined with "."
    std::vector<double> amounts;     // per part: grams, or percent by mass
    std::vector<double> moles;       // per part (in 100 g for percentages)
    std::vector<double> ratios;      // moles / the smallest
    bool fits = false;               // a multiplier made every ratio whole
    int multiplier = 1;
    double offPercent = 0;        // the formula's worst ratio against the one found
    std::vector<int64_t> counts;  // the empirical formula's, when it fits
    std::string empirical;        // "CH2O": elements in the order given; "CuSO4.5H2O"
    double empiricalMass = 0;
    WeightTable table = WeightTable::Standard;  // the atomic weights the moles are worked from
    // Decimals the empirical formula's mass is shown to: a working's on the
    // standard table (30.03), the weights' own on the school one (30.0).
    int massDecimals = kWorkingMassDecimals;
    std::optional<int> factor;      // molecular / empirical, with --molar-mass
    std::string molecular;          // "C6H12O6", with a factor
    bool multipleFits = true;       // the molar mass is a whole multiple
    double multipleOffPercent = 0;  // the molar mass given against that multiple
    // A hydrate (a salt and H2O): x, the moles of water to one of the salt.
    std::optional<double> water;
    AnswerWorking working;
};

// `parts`: at least one; each element once, every value positive, either
// all percentages or all masses (as the first part is), all elements or all
// formulas (water is put last: CuSO4.5H2O).  `molarMass` (g/mol)
// asks for the molecular formula too.  Every element and formula is weighed
// from `table`.  Every faulty part is reported, at
// its column: an element given twice at its second symbol, a value that is
// not positive, a percentage above 100 or a value of the other kind at that
// value.
Result<EmpiricalResult> Empirical(const std::vector<ElementPart>& parts,
                                  std::optional<double> molarMass = std::nullopt,
                                  WeightTable table = WeightTable::Standard);

// A hydrate from a heating: `hydrated` grams of the salt with its water
// left `anhydrous` grams of `salt`; the water is the difference, which must
// be positive.  The salt and the water are weighed from the salt's table.
Result<EmpiricalResult> HydrateFromHeating(const Formula& salt, double hydrated, double anhydrous,
                                           int figures);

// The nitrogen of a combustion analysis, weighed as N, N2 or NH3.
struct NitrogenMass {
    double grams = 0;
    std::string as = "N";  // "N", "N2" or "NH3"
};

// Combustion analysis of a compound of carbon, hydrogen and perhaps
// nitrogen and oxygen: `burnt` grams of it gave `co2` grams of CO2 and
// `h2o` grams of water (and `nitrogen`).  Oxygen is what is left of the
// mass; less than kOxygenThreshold of the sample is taken as none (said in
// the notes), more C, H and N than sample is an error.  CO2, H2O and NH3
// and the elements are weighed from `table`.
inline constexpr double kOxygenThreshold = 0.01;
Result<EmpiricalResult> CombustionAnalysis(double burnt, double co2, double h2o, int figures,
                                           std::optional<double> molarMass = std::nullopt,
                                           std::optional<NitrogenMass> nitrogen = std::nullopt,
                                           WeightTable table = WeightTable::Standard);

// "C=40.00%", "Mg=2.40g" or "CuSO4=1.60g": one part, for the command line
// and the calculator; its columns count in `text` (the symbol's is 1).
Result<ElementPart> ParseElementPart(std::string_view text);

}  // namespace portalix::chem
