/*
 * Works out an electrolysis twice over: first in plain doubles for the result's fields, then again
 * as written steps for the reader. Current with time leads forward through charge and moles of
 * electrons to the product; a mass or gas volume with one of the two leads back along the same
 * chain to the other. The question must therefore hold current and time, or an amount and one of
 * them, because the optionals are read without a further check. DurationText and ChargeText put
 * times and charges into words for display.
 */
#include "chem/electrolysis.h"

#include <algorithm>
#include <cmath>

#include "chem/amount.h"
#include "chem/cell.h"
#include "chem/number_format.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

namespace {

// seconds is the length of one unit, the number a duration is divided by.
struct Scale {
    double seconds;
    const char* unit;
};

// Limits are tested on the unrounded value: 999 s stays in seconds, 1000 s shows as 16.7 min, and
// 60000 s as 16.7 h.
Scale DurationScale(double seconds) {
    if (seconds < 1000) return {1, "s"};
    if (seconds < 60000) return {60, "min"};
    return {3600, "h"};
}

}  // namespace

std::string DurationText(double seconds, int figures) {
    const Scale scale = DurationScale(seconds);
    return FormatSignificant(seconds / scale.seconds, figures) + " " + scale.unit;
}

// An exponent form is replaced by whole coulombs from 1 up to 1e6 C, so 9.65e4 for 96485 reads
// 96485 C; the figures asked for no longer apply there.
std::string ChargeText(double coulombs, int figures) {
    const std::string shown = FormatSignificant(coulombs, figures);
    if (shown.find('e') != std::string::npos && coulombs >= 1 && coulombs < 1e6)
        return FormatFixed(coulombs, 0) + " C";
    return shown + " C";
}

Result<ElectrolysisResult> Electrolysis(const ElectrolysisQuestion& q) {
    ElectrolysisResult r;
    const Discharge& d = q.discharge;
    const double z = d.electrons;
    // 99 is only a start for the minimum, so the least precise typed value decides. The result
    // never goes below 3 figures: inputs of 3 and 2 figures give 3.
    int figures = 99;
    for (const std::optional<Typed>* t : {&q.current, &q.time, &q.mass, &q.volume})
        if (*t) figures = std::min(figures, (*t)->figures);
    r.figures = std::max(3, figures);
    const std::optional<Typed>& amount = q.mass ? q.mass : q.volume;
    // Forward: 2 A for 4824.25 s is 9648.5 C, or 0.1 mol of electrons; at 2 electrons per product
    // that is 0.05 mol.
    if (q.current && q.time) {
        r.amperes = q.current->value;
        r.seconds = q.time->value;
        r.coulombs = r.amperes * r.seconds;
        r.electronMoles = r.coulombs / kFaraday;
        r.productMoles = r.electronMoles / z;
    } else {
        // Backward: 1.2 dm3 of gas at 24.0 dm3/mol is 0.05 mol, which at 2 electrons each needs
        // 9648.5 C; a current of 2 A then takes 4824.25 s.
        r.productMoles =
            q.mass ? q.mass->value / d.product.mass : q.volume->value / kRtpMolarVolume;
        r.electronMoles = r.productMoles * z;
        r.coulombs = r.electronMoles * kFaraday;
        if (q.current) {
            r.amperes = q.current->value;
            r.seconds = r.coulombs / r.amperes;
        } else {
            r.seconds = q.time->value;
            r.amperes = r.coulombs / r.seconds;
        }
    }
    r.grams = r.productMoles * d.product.mass;
    if (d.gas) r.volumeDm3 = r.productMoles * kRtpMolarVolume;
    // Catches what the arithmetic lets through: a zero time with an amount gives infinite amperes,
    // and a zero amount gives no charge.
    if (!std::isfinite(r.coulombs) || !std::isfinite(r.seconds) || !std::isfinite(r.amperes) ||
        !std::isfinite(r.grams) || r.coulombs <= 0)
        return ChemError{"the numbers lead to a result that is not a finite number", 0};

    const std::string product = d.product.plain;
    // The steps recompute from ShownNumbers, which pair a value with its printed text, so a line
    // uses the figures of the lines before it; r's numeric fields are read here but not changed.
    r.working.steps = BuildWorking(r.figures, [&](WorkingNumbers& n,
                                                  std::vector<std::string>& steps) {
        const ShownNumber faraday = WorkingNumbers::Exact("96485", kFaraday);
        const ShownNumber perUnit = WorkingNumbers::Exact(std::to_string(d.electrons), z);
        steps.push_back("At the electrode: " + d.halfEquation + ", " + std::to_string(d.electrons) +
                        " mol of electrons for 1 mol of " + product);
        // A time typed in minutes or hours, in seconds.
        auto inSeconds = [&](const Typed& t) {
            // A factor of 1 means the time was typed in seconds and needs no conversion line; 30
            // min adds 30 min x 60 s/min = 1800 s.
            if (t.toBase == 1) return n.Given(t.value, t.figures);
            const ShownNumber typed = n.Given(t.written, t.figures);
            const ShownNumber size = WorkingNumbers::Exact(FormatFixed(t.toBase, 0), t.toBase);
            const ShownNumber seconds = WorkingNumbers::Computed(typed * size, 0);
            steps.push_back("t = " + typed.text + " " + t.unit + " x " + size.text + " s/" +
                            t.unit + " = " + seconds.text + " s");
            return seconds;
        };
        auto inAmperes = [&](const Typed& t) {
            if (t.toBase == 1) return n.Given(t.value, t.figures);
            const ShownNumber typed = n.Given(t.written, t.figures);
            const ShownNumber thousand = WorkingNumbers::Exact("1000", 1000);
            // Dividing by 1000 moves the point three places, so three more decimals keep the typed
            // figures: 2.5 mA becomes 0.0025 A. A current not typed in amperes is taken as mA
            // here.
            const ShownNumber amperes =
                WorkingNumbers::Computed(typed / thousand, DecimalsOf(typed.text) + 3);
            steps.push_back("I = " + typed.text + " mA" + kDivide + thousand.text +
                            " mA/A = " + amperes.text + " A");
            return amperes;
        };
        if (q.current && q.time) {
            const ShownNumber current = inAmperes(*q.current);
            const ShownNumber seconds = inSeconds(*q.time);
            const ShownNumber charge = n.Carried(current * seconds);
            steps.push_back("Q = I x t = " + current.text + " A x " + seconds.text +
                            " s = " + charge.text + " C");
            const ShownNumber electrons = n.Carried(charge / faraday);
            steps.push_back("n(e-) = Q" + std::string(kDivide) + "F = " + charge.text + " C" +
                            kDivide + faraday.text + " C/mol = " + electrons.text + " mol");
            const ShownNumber moles = n.Carried(electrons / perUnit);
            steps.push_back("n(" + product + ") = n(e-)" + kDivide + perUnit.text + " = " +
                            electrons.text + " mol" + kDivide + perUnit.text + " = " + moles.text +
                            " mol");
            const ShownNumber mass = n.MolarMass(d.product);
            steps.push_back("m = n x M = " + moles.text + " mol x " + mass.text +
                            " g/mol = " + n.Result(moles * mass).text + " g");
            if (d.gas) {
                const ShownNumber vm = WorkingNumbers::Exact("24.0", kRtpMolarVolume);
                steps.push_back("V = n x Vm = " + moles.text + " mol x " + vm.text +
                                " dm3/mol = " + VolumeText(n.Result(moles * vm)) + " at RTP");
            }
            return;
        }
        // From here the chain runs backward, and both kinds of amount must end in moles before
        // electrons and charge can follow.
        ShownNumber moles;
        if (q.mass) {
            const ShownNumber given = n.Given(amount->value, amount->figures);
            const ShownNumber mass = n.MolarMass(d.product);
            moles = n.Carried(given / mass);
            steps.push_back("n(" + product + ") = m" + kDivide + "M = " + given.text + " g" +
                            kDivide + mass.text + " g/mol = " + moles.text + " mol");
        } else {
            const ShownNumber given = n.Given(amount->value, amount->figures);
            const ShownNumber vm = WorkingNumbers::Exact("24.0", kRtpMolarVolume);
            moles = n.Carried(given / vm);
            steps.push_back("n(" + product + ") = V" + kDivide + "Vm = " + VolumeText(given) +
                            kDivide + vm.text + " dm3/mol = " + moles.text + " mol (RTP)");
        }
        const ShownNumber electrons = n.Carried(perUnit * moles);
        steps.push_back("n(e-) = " + perUnit.text + " x n(" + product + ") = " + perUnit.text +
                        " x " + moles.text + " mol = " + electrons.text + " mol");
        const ShownNumber charge = n.Carried(electrons * faraday);
        steps.push_back("Q = n(e-) x F = " + electrons.text + " mol x " + faraday.text +
                        " C/mol = " + charge.text + " C");
        if (q.current) {
            const ShownNumber current = inAmperes(*q.current);
            // The unit is picked from r.seconds, not from the working's own numbers, so it agrees
            // with DurationText: 4824.25 s ends in minutes, as 80.4 min.
            const Scale scale = DurationScale(r.seconds);
            if (scale.seconds == 1) {
                steps.push_back("t = Q" + std::string(kDivide) + "I = " + charge.text + " C" +
                                kDivide + current.text + " A = " + n.Result(charge / current).text +
                                " s");
            } else {
                // Seconds are only a step on the way here, so they are carried and the converted
                // time is the result.
                const ShownNumber seconds = n.Carried(charge / current);
                steps.push_back("t = Q" + std::string(kDivide) + "I = " + charge.text + " C" +
                                kDivide + current.text + " A = " + seconds.text + " s");
                const ShownNumber size =
                    WorkingNumbers::Exact(FormatFixed(scale.seconds, 0), scale.seconds);
                steps.push_back("t = " + seconds.text + " s" + kDivide + size.text + " s/" +
                                scale.unit + " = " + n.Result(seconds / size).text + " " +
                                scale.unit);
            }
        } else {
            const ShownNumber seconds = inSeconds(*q.time);
            steps.push_back("I = Q" + std::string(kDivide) + "t = " + charge.text + " C" + kDivide +
                            seconds.text + " s = " + n.Result(charge / seconds).text + " A");
        }
    });
    r.working.notes.push_back(
        "F = 96485 C/mol" +
        std::string(q.volume || d.gas ? "; gas volumes at RTP, 24.0 dm3/mol" : ""));
    NoteWeightTable(d.product.table, r.working.notes);
    return r;
}

}  // namespace portalix::chem
