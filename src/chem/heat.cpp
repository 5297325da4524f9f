/*
 * Works out the heat q = m c dT in joules and, when an amount that reacted is given, the molar
 * enthalpy change -q / n in kJ/mol. The numbers are computed and checked to be finite before any
 * working is written. Whether moles were set then decides between a working that ends at q and one
 * that goes on to n and dH. The notes on the sign and on the weight table come last.
 */
#include "chem/heat.h"

#include <algorithm>
#include <cmath>

#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/working_numbers.h"

namespace portalix::chem {

Result<HeatResult> Heat(const HeatRequest& request) {
    HeatResult r;
    // Without this stop a zero change would reach the note on the sign below, which takes whatever
    // is not a rise for a fall.
    if (request.kelvinChange == 0)
        return ChemError{"the temperature did not change: no heat was taken in or given out", 0};
    // The least precise input sets the figures, and water's default capacity counts as 3. The
    // result never goes below 3: 50.0 g and 6.5 K give min(3, 2, 3) = 2, raised to 3.
    int figures = std::min({request.gramsFigures, request.changeFigures,
                            request.specificHeatGiven ? request.specificHeatFigures : 3});
    if (request.moles) figures = std::min(figures, request.molesFigures);
    if (request.substance) figures = std::min(figures, request.substanceFigures);
    r.figures = std::max(3, figures);
    r.joules = request.grams * request.specificHeat * request.kelvinChange;
    if (request.moles) r.moles = *request.moles;
    // A substance's mass replaces moles given directly when a request holds both.
    if (request.substance) r.moles = request.substanceGrams / request.substance->mass;
    // The sign flips because the reaction loses what the surroundings gain: 50.0 g x 4.18 x 6.5 K
    // = 1358.5 J, and over 0.0250 mol that is -54.34 kJ/mol. Zero moles divide to an infinity or a
    // NaN, which the next check turns into an error.
    if (r.moles) r.kilojoulesPerMole = -r.joules / 1000 / *r.moles;
    if (!std::isfinite(r.joules) || (r.kilojoulesPerMole && !std::isfinite(*r.kilojoulesPerMole)))
        return ChemError{"the numbers lead to a result that is not a finite number", 0};

    r.working.steps =
        BuildWorking(r.figures, [&](WorkingNumbers& n, std::vector<std::string>& steps) {
            const ShownNumber m = n.Given(request.grams, request.gramsFigures);
            const ShownNumber c = request.specificHeatGiven
                                      ? n.Given(request.specificHeat, request.specificHeatFigures)
                                      : WorkingNumbers::Exact("4.18", kWaterSpecificHeat);
            const ShownNumber dT = n.Given(request.kelvinChange, request.changeFigures);
            const Worked joules = m * c * dT;
            // The shown and the exact value are scaled alike, so the pair still describes one
            // quantity.
            const Worked kJ{joules.shown / 1000, joules.exact / 1000};
            // Without moles q is the answer itself and is written as a result; otherwise it is an
            // intermediate value, carried into the dH line.
            if (!r.moles) {
                const ShownNumber q = n.Result(kJ);
                steps.push_back("q = m x c x dT = " + m.text + " g x " + c.text + " J/(g K) x " +
                                dT.text + " K = " + WorkingNumbers::Computed(joules, 1).text +
                                " J = " + q.text + " kJ");
                return;
            }
            const ShownNumber q = n.Carried(kJ);
            steps.push_back("q = m x c x dT = " + m.text + " g x " + c.text + " J/(g K) x " +
                            dT.text + " K = " + WorkingNumbers::Computed(joules, 1).text +
                            " J = " + q.text + " kJ");
            ShownNumber moles;
            if (request.substance) {
                // This adds the molar mass line, so it has to run before the n = m / M line that
                // uses its number.
                const ShownNumber mass = AppendMolarMassStep(steps, *request.substance, n);
                const ShownNumber grams = n.Given(request.substanceGrams, request.substanceFigures);
                moles = n.Carried(grams / mass);
                steps.push_back("n = m / M = " + grams.text + " g \u00F7 " + mass.text +
                                " g/mol = " + moles.text + " mol");
            } else {
                moles = n.Given(*request.moles, request.molesFigures);
            }
            // -q as a number of its own, so that the line reads as a plain division.
            const std::string minusQ = q.text[0] == '-' ? q.text.substr(1) : "-" + q.text;
            // Negates both halves of q, to match the sign already changed in the text of minusQ.
            const Worked minusOne{-1, -1};
            steps.push_back("dH = -q / n = " + minusQ + " kJ \u00F7 " + moles.text +
                            " mol = " + n.Result(minusOne * q / moles).text + " kJ/mol");
        });
    if (r.kilojoulesPerMole)
        r.working.notes.push_back(request.kelvinChange > 0
                                      ? "the temperature rose: the reaction gave out heat "
                                        "(exothermic, dH negative)"
                                      : "the temperature fell: the reaction took in heat "
                                        "(endothermic, dH positive)");
    if (request.substance) NoteWeightTable(request.substance->table, r.working.notes);
    return r;
}

}  // namespace portalix::chem
