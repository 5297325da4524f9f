/*
 * Formats the numbers of a working while keeping two values for each: what its text says and what
 * the engine holds. Results and carried values are also compared at the answer's rounding, and one
 * mismatch marks the whole WorkingNumbers as not agreeing. BuildWorking reads that mark and writes
 * the steps again with more care until they agree or the care runs out.
 */
#include "chem/working_numbers.h"

#include <algorithm>
#include <cmath>

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix::chem {

namespace {

// The value is read back from the text, so later lines compute with the rounded number a reader
// sees.
ShownNumber Shown(std::string text, double exact) {
    const double value = ShownValue(text);
    return {std::move(text), {value, exact}};
}

}  // namespace

ShownNumber WorkingNumbers::Given(double value, int typedFigures) const {
    const int shown = typedFigures > 0 ? typedFigures : figures_;
    return Shown(FormatSignificant(value, std::max(shown, DigitsOf(value))), value);
}

ShownNumber WorkingNumbers::Exact(std::string text, double value) {
    return {std::move(text), {value, value}};
}

ShownNumber WorkingNumbers::Computed(Worked value, int decimals) {
    return Shown(FormatFixed(value.shown, std::clamp(decimals, 0, 17)), value.exact);
}

ShownNumber WorkingNumbers::MolarMass(const Formula& formula) const {
    return MolarMass(formula.mass, formula.massDecimals, formula.table);
}

// With the most care the school table takes the general path too, which shows at least
// kWorkingMassDecimals decimals.
ShownNumber WorkingNumbers::MolarMass(double gramsPerMole, int tableDecimals,
                                      WeightTable table) const {
    // The school table's weights are tenths: its sums are shown in tenths.
    if (table == WeightTable::School && care_ < kMostCare)
        return Shown(FormatFixed(gramsPerMole, tableDecimals), gramsPerMole);
    return MolarMass(gramsPerMole, tableDecimals);
}

ShownNumber WorkingNumbers::MolarMass(double gramsPerMole, int tableDecimals) const {
    const int decimals =
        care_ >= kMostCare ? std::max(kWorkingMassDecimals, tableDecimals) : kWorkingMassDecimals;
    return Shown(MolarMassShown(gramsPerMole, decimals), gramsPerMole);
}

ShownNumber WorkingNumbers::Constant(double value, int figures) const {
    return Shown(FormatSignificant(value, care_ >= kMostCare ? 10 : figures), value);
}

ShownNumber WorkingNumbers::Checked(std::string text, Worked value, const std::string& answer,
                                    const std::string& exact) {
    // The mark is never set back, so a later number that agrees cannot hide an earlier one that
    // did not.
    if (answer != exact) agrees_ = false;
    return Shown(std::move(text), value.exact);
}

ShownNumber WorkingNumbers::Carried(Worked value) {
    // With 3 figures and care 0 the text has 4. A shown 2.346 against an exact 2.344 would round
    // to 2.35 and 2.34, so the working does not agree.
    const std::string text = FormatSignificant(value.shown, figures_ + guard());
    return Checked(text, value, FormatSignificant(ShownValue(text), figures_),
                   FormatSignificant(value.exact, figures_));
}

ShownNumber WorkingNumbers::Result(Worked value) {
    const std::string text = FormatSignificant(value.shown, figures_);
    return Checked(text, value, text, FormatSignificant(value.exact, figures_));
}

ShownNumber WorkingNumbers::Fixed(Worked value, int decimals, bool carried) {
    // Care 0 adds no decimals even to a carried value, as guard() is then 1; from care 2 on it
    // adds two.
    const std::string text = FormatFixed(value.shown, carried ? decimals + guard() - 1 : decimals);
    return Checked(text, value, FormatFixed(ShownValue(text), decimals),
                   FormatFixed(value.exact, decimals));
}

ShownNumber WorkingNumbers::AtPlace(Worked value, int decimals) {
    const std::string plain = FormatSignificant(value.shown, figures_ + guard());
    // The finer of two places wins: with 3 figures, care 0 and 2 decimals, 25.3 is shown to 3
    // places, as 25.300. The result is not checked for agreement.
    const int places = std::max(DecimalsOf(plain), decimals + guard());
    return Shown(FormatFixed(value.shown, std::clamp(places, 0, 17)), value.exact);
}

std::vector<std::string> BuildWorking(int figures, const WorkingBuilder& build) {
    std::vector<std::string> steps;
    for (int care = 0; care <= WorkingNumbers::kMostCare; ++care) {
        // Each try starts with fresh numbers and empty steps, so build may run up to four times
        // and must write the whole working each time. If no try agrees, the steps of the last one
        // are returned.
        WorkingNumbers numbers(figures, care);
        steps.clear();
        build(numbers, steps);
        if (numbers.agrees()) break;
    }
    return steps;
}

std::string VolumeText(const ShownNumber& dm3) {
    std::string text = dm3.text + " dm3";
    if (std::fabs(dm3.worked.shown) < 1 && dm3.worked.shown != 0) {
        // Converted from the shown value and to the same figures as the dm3 text, so 0.0250 dm3
        // reads 25.0 cm3.
        text += " (" + FormatSignificant(dm3.worked.shown * 1000, SignificantFigures(dm3.text)) +
                " cm3)";
    }
    return text;
}

}  // namespace portalix::chem
