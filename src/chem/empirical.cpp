/*
 * Finds the simplest whole-number formula behind a set of masses or percentages, and from a molar
 * mass the molecular formula. Typed parts, a heated hydrate and a combustion analysis are each
 * reduced to a list of parts with grams, and all three go through Solve, which checks them and
 * turns them into moles. Finish then looks for the multiplier, tries the molar mass, judges the
 * fit and writes the working, in that order, since each stage reads what the earlier ones left in
 * the EmpiricalResult. Its names, moles, ratios and counts run parallel to the parts.
 */
#include "chem/empirical.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "chem/amount.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

constexpr ElementId kNitrogen = 7;

// Column 0 marks a fault that belongs to no place in the typed text; the columns of typed parts
// count from 1.
ChemError Error(std::string message) {
    return {std::move(message), 0};
}

std::string Symbol(ElementId id) {
    return std::string(ElementById(id).symbol);
}

std::string NameOf(const ElementPart& part) {
    return part.formula ? part.formula->plain : Symbol(part.element);
}

// A part's molar mass: a formula's as weighed (Solve weighs it from the
// table), an element's from `table`.
double PartWeight(const ElementPart& part, WeightTable table) {
    return part.formula ? part.formula->mass : WeightOf(part.element, table).weight;
}

// An element's weight as the table gives it (C 12.011, or 12.0).
ShownNumber WeightShown(ElementId element, WeightTable table) {
    const AtomicWeight w = WeightOf(element, table);
    return WorkingNumbers::Exact(FormatFixed(w.weight, w.decimals), w.weight);
}

// A formula of a combustion's products (CO2, H2O, NH3) weighed from `table`.
Formula Weighed(std::string_view text, WeightTable table) {
    // The text must be a formula that parses, as the result is dereferenced at once; the callers
    // pass only the literals CO2, H2O and NH3.
    Formula formula = *ParseFormula(text);
    UseWeightTable(formula, table);
    return formula;
}

// A product's molar mass as the table sums it, to the weights' decimals
// (44.009, or 44.0): the factor of an element's share of it.
ShownNumber ProductMass(const Formula& formula) {
    return WorkingNumbers::Exact(FormatFixed(formula.mass, formula.massDecimals), formula.mass);
}

// Compares the Hill form rather than the text typed, so that water written in another order of
// atoms, such as HOH, is still recognised.
bool IsWater(const ElementPart& part) {
    return part.formula && HillText(*part.formula) == "H2O";
}

// Elements with their counts after them (CH2O), or formulas joined with
// their counts before them (CuSO4.5H2O).
std::string FormulaOf(const EmpiricalResult& r, const std::vector<int64_t>& counts, int64_t times) {
    // With elements, counts 1, 2, 1 and times 6 give C6H12O6; with formulas, counts 1 and 5 and
    // times 1 give CuSO4.5H2O. A count of 1 is left unwritten.
    std::string text;
    for (size_t i = 0; i < r.names.size(); ++i) {
        const int64_t count = counts[i] * times;
        if (r.formulas && i) text += ".";
        if (r.formulas && count != 1) text += std::to_string(count);
        text += r.names[i];
        if (!r.formulas && count != 1) text += std::to_string(count);
    }
    return text;
}

// The counts multiplier `times` gives the ratios (each at least 1), and the
// worst of them against the ratio found, in percent.
struct Candidate {
    // The multiplier tried; the counts may since have been divided by a common factor and then
    // belong to a smaller one.
    int multiplier = 1;
    std::vector<int64_t> counts;
    double offPercent = 0;
};

// Rounds each ratio at this multiplier whether or not it fits. For 1 : 1.5, x1 gives 1 : 2, which
// is 0.5 / 1.5 = 33 % off, and x2 gives 2 : 3 exactly. The ratios must already be known to be
// within kMaxRatio, because llround has no meaningful result for a value too large for its type.
Candidate CandidateAt(const std::vector<double>& ratios, int times) {
    Candidate c{times, {}, 0};
    for (double ratio : ratios) {
        // At least 1, so that a part that was weighed never drops out of the formula and the
        // common divisor below is never 0.
        const int64_t count = std::max<int64_t>(1, std::llround(ratio * times));
        c.counts.push_back(count);
        // Measured before the counts are reduced, while count / times is still the ratio they
        // stand for.
        const double off = std::fabs(static_cast<double>(count) / times - ratio) / ratio;
        c.offPercent = std::max(c.offPercent, 100 * off);
    }
    // Starting from 0 works because gcd(0, n) is n. Reducing makes 6 : 14 read as 3 : 7, so equal
    // formulas found at different multipliers can be recognised by their text.
    int64_t common = 0;
    for (int64_t count : c.counts) common = std::gcd(common, count);
    for (int64_t& count : c.counts) count /= common;
    return c;
}

// The half unit of the last figure typed, relative to the value.
double Coarseness(const ElementPart& part) {
    if (!(part.value > 0)) return 0;
    // The power of ten of the last figure: 2.40 to 3 figures gives 0 - 2 = -2, so half a unit is
    // 0.005, and 0.005 / 2.40 is about 0.2 %.
    const double place = std::floor(std::log10(part.value)) - (part.figures - 1);
    return 0.5 * std::pow(10.0, place) / part.value;
}

// The part the others are divided by: the smallest, or a hydrate's salt (so
// that the ratio of its water is x, and too little water fits no formula
// rather than one of many salts to one water).
size_t Divisor(const EmpiricalResult& r) {
    // Solve sets r.water only when the second of two parts is the water, so the salt is at index
    // 0.
    if (r.water) return 0;
    return static_cast<size_t>(std::min_element(r.moles.begin(), r.moles.end()) - r.moles.begin());
}

void WholeRatios(EmpiricalResult& r, const std::vector<ElementPart>& parts) {
    const double smallest = r.moles[Divisor(r)];
    for (double m : r.moles) r.ratios.push_back(m / smallest);
    // A ratio beyond kMaxRatio is no simple ratio (and no count to compute with).
    const bool bounded = std::all_of(r.ratios.begin(), r.ratios.end(),
                                     [](double ratio) { return ratio <= kMaxRatio; });
    for (int times = 1; bounded && times <= kMaxMultiplier; ++times) {
        const bool whole = std::all_of(r.ratios.begin(), r.ratios.end(), [&](double ratio) {
            // A product that rounds to 0 is refused even if it is close to 0, since a part cannot
            // have a count of none. The 1e-12 keeps a ratio exactly at the tolerance from failing
            // through floating-point rounding.
            return std::round(ratio * times) >= 1 &&
                   std::fabs(ratio * times - std::round(ratio * times)) <= kRatioTolerance + 1e-12;
        });
        if (!whole) continue;
        r.fits = true;
        r.multiplier = times;
        // No common factor needs removing: if all counts shared one, the smaller multiplier would
        // have missed by even less and been taken earlier.
        for (double ratio : r.ratios) r.counts.push_back(std::llround(ratio * times));
        r.offPercent = CandidateAt(r.ratios, times).offPercent;
        break;
    }
    if (!r.fits) return;
    r.empirical = FormulaOf(r, r.counts, 1);
    for (size_t i = 0; i < parts.size(); ++i)
        r.empiricalMass += static_cast<double>(r.counts[i]) * PartWeight(parts[i], r.table);
}

std::string OffText(double percent) {
    return FormatSignificant(percent, 2) + " % off";
}

// The first multiplier within the tolerance is the textbook's rule, but a
// larger one may fit closely where the first fits loosely (heptane's
// C 83.9 %, H 16.1 % with one-decimal masses: 1 : 2.303, x3 1.3 % off,
// x7 0.74 %).  Then the data do not decide, and the answer says so.  "Close"
// is what needs no note of its own: under 1 % off.
void TellACloserFit(EmpiricalResult& r) {
    if (!r.fits || r.offPercent < 1) return;
    for (int times = r.multiplier + 1; times <= kMaxMultiplier; ++times) {
        const Candidate c = CandidateAt(r.ratios, times);
        // A multiple of the chosen counts is the same formula and no rival: for 1 : 2.303, x6
        // rounds to 6 : 14, which reduces to the 3 : 7 already found.
        if (c.offPercent >= 1 || FormulaOf(r, c.counts, 1) == r.empirical) continue;
        // The divisor's own ratio is 1, so its reduced count is the multiplier that really belongs
        // to the formula shown. The first close rival is enough, and the search stops there.
        r.working.warnings.push_back(
            FormulaOf(r, c.counts, 1) + " (x" + std::to_string(c.counts[Divisor(r)]) + ", " +
            OffText(c.offPercent) + ") fits the mole ratio more closely than " + r.empirical +
            ": the data do not decide between them; more significant figures would");
        return;
    }
}

// How well the formula fits, the nearest simpler ones, and a warning where
// the data are too coarse for the multiplier.
void TellTheFit(EmpiricalResult& r, const std::vector<ElementPart>& parts) {
    // CandidateAt turns ratios into integers, so ratios beyond the bound are left without a note
    // on the fit.
    if (r.ratios.empty() ||
        !std::all_of(r.ratios.begin(), r.ratios.end(), [](double x) { return x <= kMaxRatio; }))
        return;
    // Simpler means a smaller multiplier than the one chosen, looked at up to x4. A fit at x1 has
    // nothing simpler, and the loop does not run.
    const int simplest = r.fits ? std::min(r.multiplier - 1, 4) : 4;
    std::vector<Candidate> simpler;
    for (int times = 1; times <= simplest; ++times) {
        Candidate c = CandidateAt(r.ratios, times);
        const std::string text = FormulaOf(r, c.counts, 1);
        // Different multipliers can reduce to one formula, as x1 and x2 do for 1 : 2; it is listed
        // once, and the chosen formula is not listed as its own alternative.
        const bool seen = text == r.empirical ||
                          std::any_of(simpler.begin(), simpler.end(), [&](const Candidate& o) {
                              return FormulaOf(r, o.counts, 1) == text;
                          });
        if (!seen) simpler.push_back(std::move(c));
    }
    std::sort(simpler.begin(), simpler.end(),
              [](const Candidate& a, const Candidate& b) { return a.offPercent < b.offPercent; });
    if (simpler.size() > 2) simpler.resize(2);
    std::string nearest;
    for (const Candidate& c : simpler)
        nearest +=
            (nearest.empty() ? "" : ", ") + FormulaOf(r, c.counts, 1) + " " + OffText(c.offPercent);
    // A small multiplier with a fit under 1 % off speaks for itself. Past this line the result
    // gets a note, and a loose or large fit may get warnings too.
    if (r.fits && r.multiplier < kLargeMultiplier && r.offPercent < 1) return;
    std::string note = r.fits ? r.empirical + " (x" + std::to_string(r.multiplier) + ") is " +
                                    OffText(r.offPercent) + " the mole ratio found"
                              : "no formula up to x" + std::to_string(kMaxMultiplier) + " fits";
    if (!nearest.empty()) note += "; the nearest simpler: " + nearest;
    r.working.notes.push_back(note);
    TellACloserFit(r);
    // The remaining checks concern large multipliers only, which can bring almost any ratio close
    // to a whole number.
    if (!r.fits || r.multiplier < kLargeMultiplier) return;
    // The data's last figure, carried through the ratios and the multiplier,
    // against how far the multiplied ratios are from whole.
    double reach = 0, miss = 0;
    const size_t least = Divisor(r);
    for (size_t i = 0; i < parts.size(); ++i) {
        const double multiplied = r.multiplier * r.ratios[i];
        // Relative errors add up in a quotient, so both the part's and the divisor's count. A
        // ratio multiplied to 16, from two values each good to 0.3 %, may be out by 16 x 0.006,
        // about 0.1.
        reach = std::max(reach, multiplied * (Coarseness(parts[i]) + Coarseness(parts[least])));
        miss = std::max(miss, std::fabs(multiplied - std::round(multiplied)));
    }
    int fewest = parts.front().figures;
    for (const ElementPart& part : parts) fewest = std::min(fewest, part.figures);
    const std::string needs = r.empirical + " needs x" + std::to_string(r.multiplier) + ", and ";
    // Once the rounding of the data alone can shift a ratio by the whole tolerance, passing the
    // test proves little. Otherwise the opposite is checked: a miss larger than the rounding can
    // explain.
    if (reach >= kRatioTolerance)
        r.working.warnings.push_back(needs + "data to " + std::to_string(fewest) +
                                     " significant figure" + (fewest == 1 ? "" : "s") +
                                     " cannot tell so large a multiplier from chance: the fit "
                                     "may be wrong");
    else if (miss > reach)
        r.working.warnings.push_back(needs +
                                     "its ratios miss whole numbers by more than the "
                                     "data's figures allow: the fit may be chance");
}

void Molecular(EmpiricalResult& r, double molarMass) {
    const double times = molarMass / r.empiricalMass;
    const double whole = std::round(times);
    // Two limits work together. The relative one allows more absolute error as the factor grows,
    // and kMultipleReach stops that from drifting towards the next whole number. The bound by
    // kMaxFactor also keeps the conversion to int below in range.
    r.multipleFits = whole >= 1 && whole <= kMaxFactor &&
                     std::fabs(times - whole) <= kMultipleReach &&
                     std::fabs(molarMass - whole * r.empiricalMass) <=
                         kMultipleTolerance * whole * r.empiricalMass;
    if (!r.multipleFits) return;
    r.factor = static_cast<int>(whole);
    r.molecular = FormulaOf(r, r.counts, *r.factor);
    // Signed: a molar mass of 178 against 6 x 30.026 = 180.156 comes to -1.2 %, which the warning
    // words as "below".
    r.multipleOffPercent = 100 * (molarMass - whole * r.empiricalMass) / (whole * r.empiricalMass);
    if (std::fabs(r.multipleOffPercent) >= 1)
        r.working.warnings.push_back(
            "the molar mass given, " +
            FormatSignificant(molarMass, std::max(3, DigitsOf(molarMass))) + " g/mol, is " +
            FormatSignificant(std::fabs(r.multipleOffPercent), 2) + " % " +
            (r.multipleOffPercent < 0 ? "below" : "above") + " " + std::to_string(*r.factor) +
            " x " + r.empirical + ": taken as " + r.molecular);
}

// A combustion analysis: the masses burnt and formed, and whether the
// oxygen left over counts.
struct Burnt {
    // In grams: the sample, then the carbon dioxide and water collected from it.
    double burnt = 0, co2 = 0, h2o = 0;
    std::optional<NitrogenMass> nitrogen;
    bool oxygen = false;
};

// A heating: the hydrated and the anhydrous mass.
struct Heated {
    double hydrated = 0, anhydrous = 0;
};

// Where the parts' grams came from, when not typed as parts.
struct Origin {
    // Borrowed pointers to locals of the calling entry point, which outlive the call to Solve. At
    // most one is set; both are null for parts typed directly.
    const Burnt* burnt = nullptr;
    const Heated* heated = nullptr;
};

// The mass of nitrogen in the mass weighed: all of it, or NH3's share.
double NitrogenGrams(const NitrogenMass& n, WeightTable table) {
    // NH3 is 14.007 / 17.031 nitrogen by mass, so 1.7031 g of it holds 1.4007 g. Any other label
    // counts the whole mass as nitrogen.
    return n.as == "NH3" ? n.grams * WeightOf(kNitrogen, table).weight / Weighed("NH3", table).mass
                         : n.grams;
}

// Writes the calculation out as a pupil would, redoing the arithmetic through WorkingNumbers so
// that the figures shown follow one another. The decisions (the fit, the multiplier, the counts
// and the factor) are read from r and not made again, so WholeRatios and Molecular must have run
// before it.
void WriteSteps(EmpiricalResult& r, const std::vector<ElementPart>& parts,
                std::optional<double> molarMass, Origin origin) {
    const Burnt* burnt = origin.burnt;
    const WeightTable table = r.table;
    r.working.steps = BuildWorking(3, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
        std::vector<ShownNumber> grams;
        if (burnt) {
            const ShownNumber carbon = WeightShown(kCarbon, table);
            const ShownNumber hydrogen = WeightShown(kHydrogen, table);
            const ShownNumber two = WorkingNumbers::Exact("2", 2);
            // As the mass table gives them: the factors of the elements' shares.
            const ShownNumber mCo2 = ProductMass(Weighed("CO2", table));
            const ShownNumber mH2o = ProductMass(Weighed("H2O", table));
            const ShownNumber co2 = n.Given(burnt->co2), h2o = n.Given(burnt->h2o);
            const ShownNumber sample = n.Given(burnt->burnt);
            // The grams are pushed in the order CombustionAnalysis lists its parts: carbon,
            // hydrogen, nitrogen if weighed, oxygen if any. The mole steps below pair the two
            // lists by index.
            grams.push_back(n.Carried(co2 * carbon / mCo2));
            grams.push_back(n.Carried(h2o * two * hydrogen / mH2o));
            steps.push_back("m(C) = " + co2.text + " g CO2 x " + carbon.text + kDivide + mCo2.text +
                            " = " + grams[0].text + " g");
            steps.push_back("m(H) = " + h2o.text + " g H2O x 2 x " + hydrogen.text + kDivide +
                            mH2o.text + " = " + grams[1].text + " g");
            Worked left = sample - grams[0] - grams[1];
            std::string less = grams[0].text + " g - " + grams[1].text + " g";
            if (burnt->nitrogen) {
                const ShownNumber weighed = n.Given(burnt->nitrogen->grams);
                if (burnt->nitrogen->as == "NH3") {
                    const ShownNumber weight = WeightShown(kNitrogen, table);
                    const ShownNumber mNh3 = ProductMass(Weighed("NH3", table));
                    grams.push_back(n.Carried(weighed * weight / mNh3));
                    steps.push_back("m(N) = " + weighed.text + " g NH3 x " + weight.text + kDivide +
                                    mNh3.text + " = " + grams[2].text + " g");
                } else {
                    grams.push_back(weighed);
                    steps.push_back("m(N) = " + weighed.text + " g" +
                                    (burnt->nitrogen->as == "N" ? std::string(" as given")
                                                                : ", all of the N2 weighed"));
                }
                left = left - grams[2];
                less += " - " + grams[2].text + " g";
            }
            const ShownNumber oxygen = n.Carried(left);
            // A remainder too small to count as oxygen is shown as 0 and not pushed, because the
            // parts then have no oxygen entry either.
            steps.push_back("m(O) = " + sample.text + " g - " + less + " = " +
                            (burnt->oxygen ? oxygen.text : "0") + " g");
            if (burnt->oxygen) grams.push_back(oxygen);
        } else if (const Heated* heated = origin.heated) {
            const ShownNumber hydrated = n.Given(heated->hydrated);
            const ShownNumber anhydrous = n.Given(heated->anhydrous);
            // The difference keeps the decimals of the finer of the two masses: 2.50 g - 1.602 g
            // is shown as 0.898 g.
            const ShownNumber water = WorkingNumbers::Computed(
                hydrated - anhydrous,
                std::max(DecimalsOf(hydrated.text), DecimalsOf(anhydrous.text)));
            steps.push_back("m(H2O) = " + hydrated.text + " g - " + anhydrous.text +
                            " g = " + water.text + " g");
            grams = {anhydrous, water};
        } else {
            // Looking at the first part is enough, as Faults has refused a mix of percentages and
            // masses.
            if (parts.front().percent) steps.push_back("in 100 g: each percentage is grams");
            for (const ElementPart& part : parts)
                grams.push_back(n.Given(part.value, part.figures));
        }
        std::vector<ShownNumber> moles;
        for (size_t i = 0; i < parts.size(); ++i) {
            ShownNumber weight;
            // A formula's molar mass is worked out in a step of its own, placed ahead of the
            // division that uses it.
            if (parts[i].formula)
                weight = AppendMolarMassStep(steps, *parts[i].formula, n);
            else
                weight = WeightShown(parts[i].element, table);
            moles.push_back(n.Carried(grams[i] / weight));
            steps.push_back("n(" + r.names[i] + ") = " + grams[i].text + " g" + kDivide +
                            weight.text + " g/mol = " + moles.back().text + " mol");
        }
        // The same choice as in WholeRatios, so the division shown is the one the formula rests
        // on.
        const size_t least = Divisor(r);
        std::string divide =
            std::string(r.water ? "divide by the salt's" : "divide by the smallest") + ", n(" +
            r.names[least] + ") = " + moles[least].text + " mol:";
        std::vector<ShownNumber> ratios;
        for (size_t i = 0; i < moles.size(); ++i) {
            ratios.push_back(n.Fixed(moles[i] / moles[least], 3, true));
            divide += std::string(i ? ", " : " ") + r.names[i] + " " + moles[i].text + kDivide +
                      moles[least].text + " = " + ratios.back().text;
        }
        steps.push_back(divide);
        if (!r.fits) {
            steps.push_back("no multiplier up to x" + std::to_string(kMaxMultiplier) +
                            " brings every ratio within " + FormatFixed(kRatioTolerance, 1) +
                            " of a whole number");
            return;
        }
        if (r.multiplier > 1) {
            const ShownNumber times =
                WorkingNumbers::Exact(std::to_string(r.multiplier), r.multiplier);
            std::string whole = "x" + times.text + " to make them whole:";
            for (size_t i = 0; i < ratios.size(); ++i)
                whole +=
                    std::string(i ? ", " : " ") + r.names[i] + " " + ratios[i].text + " x " +
                    times.text + " = " +
                    WorkingNumbers::Computed(ratios[i] * times, DecimalsOf(ratios[i].text)).text;
            steps.push_back(whole);
        }
        steps.push_back("empirical formula " + r.empirical);
        // Finish passes a molar mass on only when a formula fits and refuses one for formula
        // parts, so below this line the counts exist and each part is an element.
        if (!molarMass) return;
        std::string sum;
        for (size_t i = 0; i < parts.size(); ++i)
            sum += (i ? " + " : "") +
                   (r.counts[i] != 1 ? std::to_string(r.counts[i]) + " x " : "") +
                   WeightShown(parts[i].element, table).text;
        const ShownNumber mass =
            n.MolarMass(r.empiricalMass, table == WeightTable::School ? r.massDecimals : 3, table);
        const ShownNumber given = n.Given(*molarMass);
        const Worked times = given / mass;
        // The sum is written out only if it has something to add or multiply, which a space in it
        // reveals: CH2O shows 12.011 + 2 x 1.008 + 15.999, but a lone S shows just its mass.
        std::string step = "M(" + r.empirical +
                           ") = " + (sum.find(' ') != std::string::npos ? sum + " = " : "") +
                           mass.text + " g/mol; " + given.text + kDivide + mass.text + " = " +
                           WorkingNumbers::Computed(times, 2).text;
        if (!r.multipleFits) {
            steps.push_back(step + ", not within " +
                            FormatSignificant(100 * kMultipleTolerance, 1) +
                            " % of a whole multiple");
            return;
        }
        const ShownNumber factor = WorkingNumbers::Exact(std::to_string(*r.factor), *r.factor);
        // The same 1 % limit as the warning in Molecular, so that a warned result also shows how
        // its deviation was found.
        if (std::fabs(r.multipleOffPercent) >= 1) {
            const ShownNumber multiple =
                WorkingNumbers::Computed(factor * mass, DecimalsOf(mass.text));
            step +=
                "; " + factor.text + " x " + mass.text + " = " + multiple.text +
                " g/mol, off by (" + given.text + " - " + multiple.text + ")" + kDivide +
                multiple.text + " x 100 = " +
                WorkingNumbers::Computed((given - multiple) / multiple * Worked{100, 100}, 1).text +
                " %";
        }
        steps.push_back(step + "; molecular formula (" + r.empirical + ") x " + factor.text +
                        " = " + r.molecular);
    });
}

// Refuses an unusable molar mass before any work is done, then runs the stages on r. Molecular
// needs the counts and the empirical mass from WholeRatios, and the weight table's note is added
// after those on the fit.
Result<EmpiricalResult> Finish(EmpiricalResult r, const std::vector<ElementPart>& parts,
                               std::optional<double> molarMass, Origin origin) {
    // Written as not greater than 0 so that a NaN, for which every comparison is false, is refused
    // too.
    if (molarMass && (!(*molarMass > 0) || !std::isfinite(*molarMass)))
        return Error("the molar mass must be a positive number");
    if (molarMass && r.formulas)
        return Error("a molar mass gives a molecular formula from elements, not from formulas");
    WholeRatios(r, parts);
    if (r.fits && molarMass) Molecular(r, *molarMass);
    TellTheFit(r, parts);
    WriteSteps(r, parts, r.fits ? molarMass : std::nullopt, origin);
    NoteWeightTable(r.table, r.working.notes);
    return r;
}

// Gathers the faults of all parts, one for each faulty part, so that the user sees them together.
// The first part sets the kind, element or formula and percentage or mass, that the others must
// match. The caller starts any as false and reads it afterwards to learn whether something was
// wrong.
ChemError Faults(const std::vector<ElementPart>& parts, bool& any) {
    ChemError faults;
    for (size_t k = 0; k < parts.size(); ++k) {
        const ElementPart& part = parts[k];
        // Only earlier parts are compared, so the fault is placed at the repeated mention and not
        // at the first.
        const auto before = parts.begin() + static_cast<long>(k);
        if (std::any_of(parts.begin(), before,
                        [&](const ElementPart& p) { return NameOf(p) == NameOf(part); }))
            faults.add(any, NameOf(part) + " is given twice", part.column);
        else if (part.formula.has_value() != parts.front().formula.has_value())
            faults.add(any,
                       "give every part as an element (Cu=2.00g) or every one as a formula "
                       "(CuSO4=1.60g)",
                       part.column);
        else if (part.percent != parts.front().percent)
            faults.add(any, "give every element as a percentage, or every one as a mass",
                       part.valueColumn);
        else if (!(part.value > 0) || !std::isfinite(part.value))
            faults.add(any, NameOf(part) + ": the amount must be a positive number",
                       part.valueColumn);
        else if (part.percent && part.value > 100)
            faults.add(any, NameOf(part) + ": a percentage by mass is at most 100 %",
                       part.valueColumn);
    }
    return faults;
}

// The path shared by all three entry points: it checks the parts, converts each to moles and
// recognises a hydrate, then hands over to Finish. The parts are taken by value because their
// formulas are weighed again here from the chosen table.
Result<EmpiricalResult> Solve(std::vector<ElementPart> parts, std::optional<double> molarMass,
                              Origin origin, WeightTable table) {
    if (parts.empty()) return Error("give each element with its mass or percentage (C=40.00%)");
    bool any = false;
    ChemError faults = Faults(parts, any);
    if (any) return faults;
    EmpiricalResult r;
    r.table = table;
    int decimals = 99;  // the fewest of the school weights used
    double totalPercent = 0;
    r.formulas = parts.front().formula.has_value();
    for (ElementPart& part : parts) {
        // Must come before the decimals and PartWeight below, which both read the formula's mass
        // as it stands.
        if (part.formula) UseWeightTable(*part.formula, table);
        decimals = std::min(decimals, part.formula ? part.formula->massDecimals
                                                   : WeightOf(part.element, table).decimals);
        r.names.push_back(NameOf(part));
        r.amounts.push_back(part.value);
        r.moles.push_back(part.value / PartWeight(part, table));
        totalPercent += part.value;
    }
    if (table == WeightTable::School) r.massDecimals = decimals;
    // Expects the water second, as Empirical's reordering and HydrateFromHeating provide.
    // CuSO4=1.60g and H2O=0.90g give about 0.0500 / 0.0100 mol, so x is close to 5.
    if (parts.size() == 2 && IsWater(parts[1]) && !IsWater(parts[0]))
        r.water = r.moles[1] / r.moles[0];
    // Rounded percentages rarely add up to exactly 100, so up to 1 either way passes silently;
    // beyond that the result is still worked out, with a warning.
    if (parts.front().percent && std::fabs(totalPercent - 100) > 1)
        r.working.warnings.push_back("the percentages add up to " + FormatFixed(totalPercent, 2) +
                                     " %, not 100 %");
    return Finish(std::move(r), parts, molarMass, origin);
}

}  // namespace

Result<EmpiricalResult> Empirical(const std::vector<ElementPart>& parts,
                                  std::optional<double> molarMass, WeightTable table) {
    // A hydrate is written with its water last.
    std::vector<ElementPart> ordered = parts;
    // Stable, so the remaining parts keep the order typed, which is also the order in the formula.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const ElementPart& p) { return !IsWater(p); });
    return Solve(std::move(ordered), molarMass, {}, table);
}

// Takes the mass lost on heating as water and solves salt and water as two formula parts. The
// weights come from the table the salt already carries.
Result<EmpiricalResult> HydrateFromHeating(const Formula& salt, double hydrated, double anhydrous,
                                           int figures) {
    for (double mass : {hydrated, anhydrous})
        if (!(mass > 0) || !std::isfinite(mass))
            return Error("every mass must be a positive number");
    if (!(anhydrous < hydrated))
        return Error("the anhydrous mass must be less than the hydrated: no water was lost");
    // The salt goes first, as Divisor and the working expect. The columns are 0 because these
    // parts were not typed as such, and the water is given the same figures as the masses it is
    // the difference of.
    std::vector<ElementPart> parts = {
        {0, anhydrous, false, figures, 0, 0, salt},
        {0, hydrated - anhydrous, false, figures, 0, 0, *ParseFormula("H2O")}};
    const Heated heated{hydrated, anhydrous};
    return Solve(std::move(parts), std::nullopt, {nullptr, &heated}, salt.table);
}

// Finds carbon from the CO2, hydrogen from the H2O and oxygen as what is left of the sample. With
// 1.000 g burnt, 1.466 g CO2 and 0.600 g H2O, that is 0.400 g C, 0.067 g H and 0.533 g O, or moles
// of 1 : 2 : 1, so CH2O.
Result<EmpiricalResult> CombustionAnalysis(double burnt, double co2, double h2o, int figures,
                                           std::optional<double> molarMass,
                                           std::optional<NitrogenMass> nitrogen,
                                           WeightTable table) {
    // The 1.0 takes the place of a nitrogen mass that was not given, so that it passes the check.
    for (double mass : {burnt, co2, h2o, nitrogen ? nitrogen->grams : 1.0})
        if (!(mass > 0) || !std::isfinite(mass))
            return Error("every mass must be a positive number");
    const double gramsC = co2 * WeightOf(kCarbon, table).weight / Weighed("CO2", table).mass;
    const double gramsH = h2o * 2 * WeightOf(kHydrogen, table).weight / Weighed("H2O", table).mass;
    const double gramsN = nitrogen ? NitrogenGrams(*nitrogen, table) : 0;
    const double gramsO = burnt - gramsC - gramsH - gramsN;
    const std::string elements = nitrogen ? "carbon, hydrogen and nitrogen" : "carbon and hydrogen";
    // Weighing errors can leave the remainder slightly below zero. Within kOxygenThreshold of the
    // sample, on either side, it counts as no oxygen; only a larger shortfall is an error.
    if (gramsO < -kOxygenThreshold * burnt) {
        auto g = [&](double v) { return FormatSignificant(v, std::max(3, figures)) + " g"; };
        return Error("the " + elements + " (" + g(gramsC + gramsH + gramsN) +
                     ") weigh more than the sample (" + g(burnt) + "): a mass is wrong");
    }
    const Burnt data{burnt, co2, h2o, nitrogen, gramsO > kOxygenThreshold * burnt};
    std::vector<ElementPart> parts = {{kCarbon, gramsC, false, figures},
                                      {kHydrogen, gramsH, false, figures}};
    // Nitrogen must come before oxygen, since the working takes the third mass to be nitrogen's
    // when it was weighed.
    if (nitrogen) parts.push_back({kNitrogen, gramsN, false, figures});
    if (data.oxygen) parts.push_back({8, gramsO, false, figures});
    auto result = Solve(std::move(parts), molarMass, {&data, nullptr}, table);
    // The note is added only to a result that succeeded, as an error has no working to hold it.
    if (result && !data.oxygen)
        result.value().working.notes.push_back("the " + elements +
                                               " account for the whole sample: no oxygen");
    return result;
}

// Splits at the first "=" and reads the left side as an element or else a formula, the right side
// as a percentage or a mass. Amounts of zero and repeated parts are left for Faults to judge.
Result<ElementPart> ParseElementPart(std::string_view text) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return ChemError{"a part is ELEMENT=PERCENT or ELEMENT=MASS, such as C=40.00% or Mg=2.40g",
                         1};
    const std::string_view name = text.substr(0, equals);
    const Element* element = FindElement(name);
    std::optional<Formula> formula;
    // Symbols are tried first, so "Co" is the element cobalt, while "CO" is no symbol and is read
    // as a formula.
    if (!element) {
        // Not one element: a formula (CuSO4=1.60g H2O=0.90g), neutral, of atoms.
        auto read = ParseFormula(name);
        if (!read) return read.error();
        if (read->IsElectron() || read->charge != 0)
            return ChemError{"a part is an element or a neutral formula, not an ion", 1};
        formula = std::move(*read);
    } else if (element->id >= kDeuterium) {
        return ChemError{"unknown element symbol \"" + std::string(name) + "\"", 1};
    }
    const std::string_view value = text.substr(equals + 1);
    const bool percent = !value.empty() && value.back() == '%';
    auto measure = percent ? ParsePercent(value) : ParseMass(value);
    if (!measure) {
        ChemError e = measure.error();
        // The value's reader counts from the character after "=", so the name and the sign are
        // added: with "C=", column 1 of the value becomes 3.
        e.column += static_cast<int>(equals) + 1;
        return e;
    }
    // Id 0, the empty entry of the element table, stands for a part that is a formula. The name
    // starts at column 1 and the value just after "=", which is column 3 in "C=40.00%".
    return ElementPart{
        element ? element->id : ElementId{0}, measure->value,    percent, measure->figures, 1,
        static_cast<int>(equals) + 2,         std::move(formula)};
}

}  // namespace portalix::chem
