/*
 * Turns masses or percentages by mass into an empirical formula and, given a molar mass, a
 * molecular one, recording the working as lines of text. CombustionAnalysis first works back from
 * CO2 and water to masses of elements and hands them to Empirical, which checks the parts,
 * converts them to moles and passes the result on to Finish. WholeRatios must set the counts and
 * the empirical mass before Molecular divides by that mass. Bad input comes back as an error,
 * while data that fit no simple ratio are a normal result with fits false.
 */
#include "chem/empirical.h"

#include <algorithm>
#include <cmath>

#include "chem/amount.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

constexpr const char* kDivide = " \u00F7 ";

ChemError Error(std::string message) {
    return {std::move(message), 0};
}

std::string Symbol(ElementId id) {
    return std::string(ElementById(id).symbol);
}

// The two vectors run in parallel. A product of 1 is left unwritten: counts 1, 2, 1 for C, H, O
// give CH2O with times 1 and C6H12O6 with times 6.
std::string FormulaOf(const std::vector<ElementId>& elements, const std::vector<int64_t>& counts,
                      int64_t times) {
    std::string text;
    for (size_t i = 0; i < elements.size(); ++i) {
        text += Symbol(elements[i]);
        if (counts[i] * times != 1) text += std::to_string(counts[i] * times);
    }
    return text;
}

// "C 1.000, H 1.999, O 1.000"
std::string RatiosShown(const std::vector<ElementId>& elements, const std::vector<double>& ratios,
                        double times) {
    std::string text;
    for (size_t i = 0; i < elements.size(); ++i)
        text += (i ? ", " : "") + Symbol(elements[i]) + " " + FormatFixed(ratios[i] * times, 3);
    return text;
}

// Needs moles to be non-empty and positive, which Empirical's checks see to: the smallest is
// dereferenced and then used as a divisor. Its own ratio is exactly 1, and no ratio is below that.
void WholeRatios(EmpiricalResult& r) {
    const double smallest = *std::min_element(r.moles.begin(), r.moles.end());
    for (double m : r.moles) r.ratios.push_back(m / smallest);
    r.working.steps.push_back("divide by the smallest (" + FormatSignificant(smallest, 3) +
                              " mol): " + RatiosShown(r.elements, r.ratios, 1));
    // A ratio beyond kMaxRatio is no simple ratio (and no count to compute with).
    const bool bounded = std::all_of(r.ratios.begin(), r.ratios.end(),
                                     [](double ratio) { return ratio <= kMaxRatio; });
    // The first multiplier that works wins, which keeps the counts small. For ratios 1 and 1.33,
    // x1 misses by 0.33 and x2 (2.66) by 0.34, while x3 gives 3.99, so the counts are 3 and 4.
    for (int times = 1; bounded && times <= kMaxMultiplier; ++times) {
        const bool whole = std::all_of(r.ratios.begin(), r.ratios.end(), [&](double ratio) {
            // The 1e-12 lets in a ratio that sits right on the limit: 1.1 - 1 in doubles comes out
            // slightly above 0.1.
            return std::fabs(ratio * times - std::round(ratio * times)) <= kRatioTolerance + 1e-12;
        });
        if (!whole) continue;
        r.fits = true;
        r.multiplier = times;
        // No ratio is below 1 or above kMaxRatio, so a count lies between 1 and 1000 x 6 = 6000
        // and can neither be 0 nor overflow.
        for (double ratio : r.ratios) r.counts.push_back(std::llround(ratio * times));
        break;
    }
    if (!r.fits) {
        r.working.steps.push_back("no multiplier up to x" + std::to_string(kMaxMultiplier) +
                                  " brings every ratio within " + FormatFixed(kRatioTolerance, 1) +
                                  " of a whole number");
        return;
    }
    if (r.multiplier > 1)
        r.working.steps.push_back("x" + std::to_string(r.multiplier) + " to make them whole: " +
                                  RatiosShown(r.elements, r.ratios, r.multiplier));
    r.empirical = FormulaOf(r.elements, r.counts, 1);
    r.working.steps.push_back("empirical formula " + r.empirical);
    for (size_t i = 0; i < r.elements.size(); ++i)
        r.empiricalMass += static_cast<double>(r.counts[i]) * ElementById(r.elements[i]).weight;
}

void Molecular(EmpiricalResult& r, double molarMass) {
    const double times = molarMass / r.empiricalMass;
    const double whole = std::round(times);
    std::string step = "M(" + r.empirical + ") = " + MolarMassShown(r.empiricalMass) + " g/mol; " +
                       FormatSignificant(molarMass, 5) + kDivide + MolarMassShown(r.empiricalMass) +
                       " = " + FormatFixed(times, 2);
    // The lower bound turns away a molar mass below half the empirical mass, which would round to
    // 0. The upper bound has to hold before whole is cast to int further down.
    r.multipleFits =
        whole >= 1 && whole <= kMaxFactor && std::fabs(times - whole) <= kMultipleTolerance;
    if (!r.multipleFits) {
        r.working.steps.push_back(step + ", not a whole number");
        return;
    }
    r.factor = static_cast<int>(whole);
    r.molecular = FormulaOf(r.elements, r.counts, *r.factor);
    r.working.steps.push_back(step + "; molecular formula (" + r.empirical + ") x " +
                              std::to_string(*r.factor) + " = " + r.molecular);
}

Result<EmpiricalResult> Finish(EmpiricalResult r, std::optional<double> molarMass) {
    WholeRatios(r);
    // Without a fit empiricalMass is still 0, so Molecular must not be reached. The negated
    // comparison after this also rejects NaN, which a test for <= 0 would let through.
    if (!r.fits) return r;
    if (molarMass) {
        if (!(*molarMass > 0) || !std::isfinite(*molarMass))
            return Error("the molar mass must be a positive number");
        Molecular(r, *molarMass);
    }
    return r;
}

}  // namespace

Result<EmpiricalResult> Empirical(const std::vector<ElementPart>& parts,
                                  std::optional<double> molarMass) {
    if (parts.empty()) return Error("give each element with its mass or percentage (C=40.00%)");
    ChemError faults;
    bool any = false;
    // A part gets at most one fault, the first that applies, and the loop then goes on, so a
    // single call reports every faulty part. The search for a duplicate covers only the parts
    // before k, which puts the fault on the later mention.
    for (size_t k = 0; k < parts.size(); ++k) {
        const ElementPart& part = parts[k];
        const auto before = parts.begin() + static_cast<long>(k);
        if (std::any_of(parts.begin(), before,
                        [&](const ElementPart& p) { return p.element == part.element; }))
            faults.add(any, Symbol(part.element) + " is given twice", part.column);
        else if (part.percent != parts.front().percent)
            faults.add(any, "give every element as a percentage, or every one as a mass",
                       part.valueColumn);
        else if (!(part.value > 0) || !std::isfinite(part.value))
            faults.add(any, Symbol(part.element) + ": the amount must be a positive number",
                       part.valueColumn);
        else if (part.percent && part.value > 100)
            faults.add(any, Symbol(part.element) + ": a percentage by mass is at most 100 %",
                       part.valueColumn);
    }
    if (any) return faults;
    EmpiricalResult r;
    double totalPercent = 0;
    for (const ElementPart& part : parts) {
        const Element& e = ElementById(part.element);
        // A percentage serves as grams in a 100 g sample, so both kinds share this line: 40.00 %
        // of C gives 40.00 / 12.011 = 3.330 mol.
        const double moles = part.value / e.weight;
        r.elements.push_back(part.element);
        r.moles.push_back(moles);
        totalPercent += part.value;
        const std::string grams = FormatSignificant(part.value, std::max(3, part.figures)) + " g";
        r.working.steps.push_back("n(" + Symbol(part.element) + ") = " + grams + kDivide +
                                  FormatFixed(e.weight, e.decimals) +
                                  " g/mol = " + FormatSignificant(moles, 4) + " mol");
    }
    if (parts.front().percent) {
        r.working.steps.insert(r.working.steps.begin(), "in 100 g: each percentage is grams");
        // A total off by more than one point adds a warning and the work goes on: 98.5 warns, 99.2
        // does not.
        if (std::fabs(totalPercent - 100) > 1)
            r.working.warnings.push_back("the percentages add up to " +
                                         FormatFixed(totalPercent, 2) + " %, not 100 %");
    }
    return Finish(std::move(r), molarMass);
}

Result<EmpiricalResult> CombustionAnalysis(double burnt, double co2, double h2o, int figures,
                                           std::optional<double> molarMass) {
    for (double mass : {burnt, co2, h2o})
        if (!(mass > 0) || !std::isfinite(mass))
            return Error("every mass must be a positive number");
    const Element& c = ElementById(kCarbon);
    const Element& h = ElementById(kHydrogen);
    const Element& o = ElementById(8);
    const double mCo2 = c.weight + 2 * o.weight;
    const double mH2o = 2 * h.weight + o.weight;
    // Carbon makes up 12.011 / 44.009 of CO2, so 44.009 g of it stand for 12.011 g of C.
    // Hydrogen's share of water is 2.016 / 18.015 in the same way.
    const double gramsC = co2 * c.weight / mCo2;
    const double gramsH = h2o * 2 * h.weight / mH2o;
    const double gramsO = burnt - gramsC - gramsH;
    auto g = [&](double v) { return FormatSignificant(v, std::max(3, figures)) + " g"; };
    EmpiricalResult r;
    r.working.steps.push_back("m(C) = " + g(co2) + " CO2 x " + FormatFixed(c.weight, c.decimals) +
                              kDivide + MolarMassShown(mCo2) + " = " + g(gramsC));
    r.working.steps.push_back("m(H) = " + g(h2o) + " H2O x 2 x " +
                              FormatFixed(h.weight, h.decimals) + kDivide + MolarMassShown(mH2o) +
                              " = " + g(gramsH));
    // The remainder can be slightly negative through weighing errors. For a 1.000 g sample, 1.005
    // g of C and H pass as no oxygen, but 1.020 g is an error.
    if (gramsO < -kOxygenThreshold * burnt)
        return Error("the carbon and hydrogen (" + g(gramsC + gramsH) +
                     ") weigh more than the sample (" + g(burnt) + "): a mass is wrong");
    std::vector<ElementPart> parts = {{kCarbon, gramsC, false, figures},
                                      {kHydrogen, gramsH, false, figures}};
    const bool oxygen = gramsO > kOxygenThreshold * burnt;
    std::string oxygenStep = "m(O) = " + g(burnt) + " - " + g(gramsC) + " - " + g(gramsH) + " = " +
                             g(std::max(gramsO, 0.0));
    if (oxygen) parts.push_back({8, gramsO, false, figures});
    auto result = Empirical(parts, molarMass);
    if (!result) return result;
    EmpiricalResult& e = result.value();
    // The steps gathered in r go in front of Empirical's own, and the oxygen step then goes to
    // index 2, right behind m(C) and m(H), on which it depends.
    e.working.steps.insert(e.working.steps.begin(), r.working.steps.begin(), r.working.steps.end());
    e.working.steps.insert(e.working.steps.begin() + 2, oxygenStep);
    if (!oxygen)
        e.working.notes.push_back(
            "the carbon and hydrogen account for the whole sample: no oxygen");
    return result;
}

Result<ElementPart> ParseElementPart(std::string_view text) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return ChemError{"a part is ELEMENT=PERCENT or ELEMENT=MASS, such as C=40.00% or Mg=2.40g",
                         1};
    const Element* element = FindElement(text.substr(0, equals));
    // FindElement knows D and T, but their ids start at kDeuterium, so they are refused here.
    if (!element || element->id >= kDeuterium)
        return ChemError{"unknown element symbol \"" + std::string(text.substr(0, equals)) + "\"",
                         1};
    const std::string_view value = text.substr(equals + 1);
    const bool percent = !value.empty() && value.back() == '%';
    auto measure = percent ? ParsePercent(value) : ParseMass(value);
    if (!measure) {
        ChemError e = measure.error();
        // The error's column counts within the value, so the symbol and the "=" are added: column
        // 1 of the value in "C=x" becomes column 3 of the text.
        e.column += static_cast<int>(equals) + 1;
        return e;
    }
    return ElementPart{
        element->id, measure->value, percent, measure->figures, 1, static_cast<int>(equals) + 2};
}

}  // namespace portalix::chem
