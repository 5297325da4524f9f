/*
 * Works out a cell from two half-cells and writes its working. Cell() first takes the couple of
 * the higher E° as the cathode, and runs CellWith() again with the electrodes exchanged if the
 * concentrations bring E below 0. CellWith() has Balance() find the overall equation, then holds
 * it against the sum of the two half-equations to get the electrons transferred. That number and Q
 * give the Nernst E and ΔG, so the working can be built only after all of them are set.
 */
#include "chem/cell.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>

#include "chem/amount.h"
#include "chem/balance.h"
#include "chem/formula.h"
#include "chem/number_format.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

// Each species' net change (products +, reactants -), keyed by its Hill
// text, `times` each coefficient.
void AddNet(std::map<std::string, double>& net, const BalancedEquation& e, double times) {
    // A species on both sides adds up to its net change, since a key not yet in the map starts at
    // 0. A negative `times` runs the equation backwards, which is how CellWith() turns the anode's
    // reduction into an oxidation.
    for (size_t i = 0; i < e.equation.species.size(); ++i) {
        const Species& s = e.equation.species[i];
        const double c = std::strtod(e.coefficients[i].c_str(), nullptr) * times;
        net[HillText(s.formula)] += s.side == Side::Product ? c : -c;
    }
}

// The names of one side joined by " + ", without coefficients, which are left for Balance() to
// find.
std::string SpeciesOf(const BalancedEquation& e, Side side, bool withElectrons) {
    std::string text;
    for (const Species& s : e.equation.species) {
        if (s.side != side || (s.formula.IsElectron() && !withElectrons)) continue;
        if (!text.empty()) text += " + ";
        text += s.formula.plain;
    }
    return text;
}

// "+0.34" has 5 characters and its point at 2, which gives 5 - 2 - 1 = 2 decimals.
int DecimalsOfVolts(const std::string& volts) {
    const size_t point = volts.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(volts.size() - point - 1);
}

}  // namespace

std::string OxidationText(const HalfCell& cell, bool unicode) {
    const std::string reduction = cell.reduction.Text(unicode);
    const std::string arrow = unicode ? " \u2192 " : " -> ";
    // The text is cut at the arrow, so `arrow` must be spelled, blanks included, as Text() spells
    // it for the same `unicode`.
    const size_t at = reduction.find(arrow);
    return reduction.substr(at + arrow.size()) + arrow + reduction.substr(0, at);
}

std::string SignedVolts(double volts, int decimals) {
    std::string text = FormatFixed(volts, decimals);
    // A text of zeros alone, such as "0.00", gets no sign; 1.1 to 2 decimals becomes "+1.10".
    if (text.find_first_not_of("0.") != std::string::npos && text[0] != '-') text.insert(0, "+");
    return text;
}

namespace {

// `reversed`: the couple of the lower E° is the cathode, as concentrations
// far from standard can make it.
Result<CellResult> CellWith(const CellQuestion& question, bool reversed) {
    const double first = std::strtod(question.first.volts.c_str(), nullptr);
    const double second = std::strtod(question.second.volts.c_str(), nullptr);
    CellResult r;
    // The difference is no finer than the coarser of the two values: +0.34 and -0.763 give 2
    // decimals.
    r.decimals =
        std::min(DecimalsOfVolts(question.first.volts), DecimalsOfVolts(question.second.volts));
    // Half a unit of the last decimal shown: with 2 decimals, values less than 0.005 V apart count
    // as equal.
    if (std::abs(first - second) < 0.5 * std::pow(10.0, -r.decimals))
        return ChemError{question.first.couple + " and " + question.second.couple +
                             " have the same E\u00B0: neither electrode is positive, E = 0",
                         0};
    // Unequal booleans flip the choice: with +0.34 first and -0.76 second the first is the
    // cathode, and with `reversed` it is the anode.
    const bool firstIsCathode = (first > second) != reversed;
    r.cathode = firstIsCathode ? question.first : question.second;
    r.anode = firstIsCathode ? question.second : question.first;
    const double cathodeVolts = firstIsCathode ? first : second;
    const double anodeVolts = firstIsCathode ? second : first;
    // With `reversed` this is negative, -1.10 for +0.34 and -0.76; the Nernst term further down is
    // what then lifts E above 0.
    r.volts = cathodeVolts - anodeVolts;

    // The cathode's reduction and the anode's oxidation, each taken often
    // enough that the electrons cancel; the balancer finds the overall.
    const std::string text = SpeciesOf(r.cathode.reduction, Side::Reactant, false) + " + " +
                             SpeciesOf(r.anode.reduction, Side::Product, false) + " -> " +
                             SpeciesOf(r.cathode.reduction, Side::Product, false) + " + " +
                             SpeciesOf(r.anode.reduction, Side::Reactant, false);
    auto equation = ParseEquation(text);
    if (!equation) return equation.error();
    // H+ or water standing on both sides is reduced to its net change here, with 0 on the other
    // side, so the loops below may meet coefficients of 0.
    const BalanceResult balanced = Balance(*equation);
    if (balanced.status == BalanceStatus::NotUnique)
        return ChemError{"the half-equations of " + r.cathode.couple + " and " + r.anode.couple +
                             " make more than one overall equation (one acidic, one alkaline: "
                             "H+ and OH- both)",
                         0};
    if (balanced.status != BalanceStatus::Balanced)
        return ChemError{"the half-equations of " + r.cathode.couple + " and " + r.anode.couple +
                             " make no overall equation",
                         0};
    r.overall = {*equation, balanced.coefficients};
    // The electrons transferred: the combination's, scaled as the balancer's
    // smallest whole coefficients are to it (they must be a multiple of it).
    const int lcm = std::lcm(r.cathode.electrons, r.anode.electrons);
    std::map<std::string, double> combined, overall;
    // Couples of 2 and 1 electrons have an lcm of 2, so the first is taken once and the second
    // twice. Both counts must be above 0, as they are divisors. The anode's minus sign makes the
    // electrons cancel to 0 in `combined`.
    AddNet(combined, r.cathode.reduction, lcm / r.cathode.electrons);
    AddNet(combined, r.anode.reduction, -lcm / r.anode.electrons);
    AddNet(overall, r.overall, 1);
    double scale = 0;
    bool same = true;
    // Each species must change by the same positive ratio in both equations. If the combination is
    // 4A -> 2B and the balancer's is 2A -> B, `scale` is 0.5, and an lcm of 4 means 2 electrons.
    // Cancelled species are skipped, as they would divide by 0; one absent from `overall` reads as
    // 0 and fails the test for a positive ratio.
    for (const auto& [species, change] : combined) {
        if (std::abs(change) < 1e-9) continue;
        const double ratio = overall[species] / change;
        if (scale == 0) scale = ratio;
        same = same && std::abs(ratio - scale) < 1e-9 && ratio > 0;
    }
    // The other direction: a species that changes in the overall equation must also change in the
    // combination, which the loop above cannot notice.
    for (const auto& [species, change] : overall)
        same = same && (std::abs(change) < 1e-9 || std::abs(combined[species]) > 1e-9);
    if (!same || scale == 0)
        return ChemError{"the half-equations of " + r.cathode.couple + " and " + r.anode.couple +
                             " do not add up to the overall equation",
                         0};
    // Rounded, not cut off, because `scale` is a quotient of doubles and may lie just below the
    // whole number meant.
    r.electrons = static_cast<int>(std::lround(lcm * scale));
    // Q of the overall equation from the ions' concentrations (1 mol/dm3
    // where none is given; solids, water and gases at 100 kPa take no part).
    std::string quotient[2];
    double q = 1;
    for (size_t i = 0; i < r.overall.equation.species.size() && !question.concentrations.empty();
         ++i) {
        const Species& s = r.overall.equation.species[i];
        const double c = std::strtod(r.overall.coefficients[i].c_str(), nullptr);
        // An uncharged species or one cancelled to 0 would only multiply Q by 1, so it is kept out
        // of the text as well.
        if (s.formula.charge == 0 || c == 0) continue;
        const std::string hill = HillText(s.formula);
        double molar = 1;
        std::string shown = "1";
        for (const IonConcentration& given : question.concentrations)
            if (given.ion == hill) {
                molar = given.molPerDm3;
                shown = given.text;
            }
        const bool product = s.side == Side::Product;
        q *= std::pow(molar, product ? c : -c);
        // Index 0 is the numerator, the products, and index 1 the denominator.
        std::string& side = quotient[product ? 0 : 1];
        if (!side.empty()) side += " x ";
        side += shown + (c == 1 ? "" : "^" + r.overall.coefficients[i]);
    }
    constexpr double kKelvin = 298;
    // For 2 electrons RT/nF is about 0.0128 V, so Q = 0.1, with ln Q about -2.303, raises an E of
    // 1.10 V by about 0.030 V. With no concentrations `nernstVolts` stays empty, which later code
    // reads as standard conditions.
    if (!question.concentrations.empty())
        r.nernstVolts = r.volts - kGasConstant * kKelvin / (r.electrons * kFaraday) * std::log(q);
    // dG from E as the answer shows it (to a place more than E's), so that
    // the working's last line gives it.
    const double volts =
        r.nernstVolts ? ShownValue(FormatFixed(*r.nernstVolts, r.decimals + 1)) : r.volts;
    // The division turns J into kJ: 2 electrons at 1.10 V give -2 x 96485 x 1.10 / 1000, about
    // -212.3 kJ/mol.
    r.kilojoules = -r.electrons * kFaraday * volts / 1000;
    const std::string shownVolts = FormatFixed(r.volts, r.decimals);
    // At least 3 figures, so an E of few digits, such as 0.46, does not coarsen ΔG.
    r.figures = std::max(3, SignificantFigures(shownVolts));

    r.working.steps = BuildWorking(r.figures, [&](WorkingNumbers& n,
                                                  std::vector<std::string>& steps) {
        const ShownNumber cathode = WorkingNumbers::Exact(r.cathode.volts, cathodeVolts);
        // Brackets keep the minus of the subtraction apart from the value's own sign: "+0.34 V -
        // (-0.76) V".
        const ShownNumber anode = WorkingNumbers::Exact(
            anodeVolts != 0 ? "(" + r.anode.volts + ")" : r.anode.volts, anodeVolts);
        const Worked cell = cathode - anode;
        steps.push_back("Positive electrode (cathode), " +
                        std::string(reversed ? "at these concentrations: " : "the higher E: ") +
                        r.cathode.couple + ", reduction " + r.cathode.reduction.Text(false));
        steps.push_back("Negative electrode (anode): " + r.anode.couple + ", oxidation " +
                        OxidationText(r.anode, false));
        steps.push_back("E(cell) = E(cathode) - E(anode) = " + cathode.text + " V - " + anode.text +
                        " V = " + FormatFixed(cell.shown, r.decimals) + " V");
        steps.push_back("Overall, " + std::to_string(r.electrons) +
                        " electrons transferred: " + r.overall.Text(false));
        const ShownNumber electrons =
            WorkingNumbers::Exact("-" + std::to_string(r.electrons), -r.electrons);
        // This text and the "298" below are written by hand and must be changed together with
        // `kFaraday` and `kKelvin`.
        const ShownNumber faraday = WorkingNumbers::Exact("96485", kFaraday);
        const ShownNumber thousand = WorkingNumbers::Exact("1000", 1000);
        // Not const: with concentrations the Nernst E takes its place below, so the one ΔG line
        // serves both cases.
        ShownNumber shownCell =
            WorkingNumbers::Exact(FormatFixed(cell.shown, r.decimals), cell.shown);
        if (r.nernstVolts) {
            const ShownNumber lnQ = WorkingNumbers::Exact(FormatFixed(std::log(q), 4), std::log(q));
            steps.push_back("Q = (" + (quotient[0].empty() ? "1" : quotient[0]) + ") / (" +
                            (quotient[1].empty() ? "1" : quotient[1]) +
                            ") in mol/dm3, ln Q = " + lnQ.text);
            const ShownNumber gas = n.Constant(kGasConstant, 4);
            const ShownNumber kelvin = WorkingNumbers::Exact("298", kKelvin);
            const ShownNumber count =
                WorkingNumbers::Exact(std::to_string(r.electrons), r.electrons);
            const ShownNumber nernst = WorkingNumbers::Computed(
                shownCell - gas * kelvin / (count * faraday) * lnQ, r.decimals + 1);
            steps.push_back("E = E(cell) - (RT / nF) ln Q = " + shownCell.text + " V - " +
                            gas.text + " x " + kelvin.text + " \u00F7 (" + count.text + " x " +
                            faraday.text + ") x (" + lnQ.text + ") V = " + nernst.text + " V");
            // `volts` is the rounded E that `r.kilojoules` was computed from, so the last step and
            // the result start from the same number.
            shownCell = WorkingNumbers::Exact(nernst.text, volts);
        }
        steps.push_back("\u0394G = -nFE = " + electrons.text + " x " + faraday.text + " C/mol x " +
                        shownCell.text + " V \u00F7 " + thousand.text + " J/kJ = " +
                        n.Result(electrons * faraday * shownCell / thousand).text + " kJ/mol");
    });
    r.working.notes.push_back(
        r.nernstVolts
            ? "at 298 K, the ions at the concentrations given (1 mol/dm3 where none is), gases at "
              "100 kPa: the Nernst equation"
            : "standard conditions: 298 K, 1 mol/dm3 of each ion, 100 kPa of each gas");
    for (const HalfCell* cell : {&r.cathode, &r.anode}) {
        if (!cell->given) continue;
        r.working.notes.push_back(
            "E\u00B0 of " + cell->couple + " " + cell->volts + " V as given" +
            (cell->tableVolts.empty() ? "" : " (the table's is " + cell->tableVolts + " V)"));
    }
    return r;
}

}  // namespace

Result<CellResult> Cell(const CellQuestion& question) {
    // Take couples at -0.13 and -0.14 V, 2 electrons each, with one ion each at coefficient 1. If
    // the cathode's ion is at 0.01 and the anode's at 1, Q is 100 and E is 0.01 - 0.059 = -0.049
    // V. The exchanged run has Q = 0.01 and E = -0.01 + 0.059 = +0.049 V, so one repeat is enough.
    // An E of exactly 0 is left as it is.
    auto standard = CellWith(question, false);
    // Concentrations that make E fall below 0 make the other electrode the
    // positive one: the cell is answered the way it then goes.
    if (standard && standard->nernstVolts && *standard->nernstVolts < 0)
        return CellWith(question, true);
    return standard;
}

}  // namespace portalix::chem
