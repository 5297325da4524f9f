/*
 * Turns the four texts of a titration into a finished report, or into a failed one that carries
 * the engine's error. ReadTitrationQuestion decides the path: a back titration goes to BackReport
 * and ends there, while a direct one is computed by React and written in TitrationReport. Answers
 * come first as headings, then the moles, a pH curve where there is one, and last the readings,
 * notes and working. Both paths round to the figures the engine settled on.
 */
#include "calculator/titration_report.h"

#include "calculator/working_lines.h"
#include "chem/curve_plot.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/titration_curve.h"
#include "chem/titration_question.h"

namespace portalix {

using namespace chem;

namespace {

std::string Figures(double value, int figures) {
    return FormatSignificant(value, figures);
}

Report BackReport(const BackTitration& q, const ScriptCodes& codes) {
    auto answer = BackTitrate(q);
    if (!answer) return Report::Failed(answer.error(), kTitrationAmounts);
    const BackTitrationResult& b = *answer;
    const int fig = b.figures;
    // Both species indexes count within the sample's equation, not within the titration of the
    // excess.
    const std::string reagent =
        ChemCells(q.sampleEquation.species[q.added.species].formula.plain, codes);
    const std::string sample =
        ChemCells(q.sampleEquation.species[q.sample.species].formula.plain, codes);
    Report r;
    r.title = "Titration";
    r.add(sample + " " + Figures(b.pureGrams, fig) + " g of the " + Figures(b.sampleGrams, fig) +
              " g sample: " + Figures(b.purity, fig) + " % pure",
          report::kHeading);
    // These three lines follow the reasoning of a back titration: added less excess is what the
    // sample used up, so 0.0500 mol added and 0.0200 mol in excess leave 0.0300 mol reacted.
    r.add(reagent + " added      " + Figures(b.addedMoles, fig) + " mol");
    r.add(reagent + " in excess  " + Figures(b.excessMoles, fig) + " mol (titrated)");
    r.add(reagent + " reacted    " + Figures(b.reactedMoles, fig) + " mol");
    AddReadings(r, q.sampleEquation);
    AddReadings(r, q.titrationEquation);
    AddWorking(r, b.working);
    return r;
}

// Where the titrant's volume is the one to find (NaOH=@0.100M) and the
// titration is of an acid against a base, its curve, drawn in ASCII (which
// the PC's codes hold) to fit the results window.
void AddCurve(Report& r, const TitrationQuestion& question) {
    auto curve = TitrationCurveOf(question, {});
    // Having no curve is not a failure: the report goes on without it, and without the blank line.
    if (!curve) return;
    r.add("");
    r.add("pH curve: start " + FormatFixed(curve->initial.ph, 2) + ", half the end point " +
              FormatFixed(curve->half.ph, 2) + ", end point " + FormatFixed(curve->endPoint.ph, 2) +
              ", twice " + FormatFixed(curve->twice.ph, 2),
          report::kHeading);
    for (const std::string& line : CurvePlot(*curve, false, {41, 15})) r.add(line);
}

}  // namespace

Report TitrationReport(std::string_view equation, std::string_view amounts, std::string_view sample,
                       std::string_view backEquation, const ScriptCodes& codes, WeightTable table) {
    auto question = ReadTitrationQuestion({equation, amounts, sample, backEquation, table});
    if (!question) return Report::Failed(question.error());
    // The direct question is read only past this point, once a back titration is ruled out.
    if (question->back) return BackReport(*question->back, codes);
    const Equation& eq = question->direct.equation;
    const ReactRequest& request = question->direct.request;
    auto answer = React(eq, request);
    // A fault in the computing is tied to the amounts; one from the reading above is passed on
    // without that.
    if (!answer) return Report::Failed(answer.error(), kTitrationAmounts);
    const ReactResult& t = *answer;
    const int fig = t.figures;
    auto name = [&](size_t i) { return ChemCells(eq.species[i].formula.plain, codes); };
    Report r;
    r.title = "Titration";
    for (size_t i : {question->roles.titrant, question->roles.analyte}) {
        const SpeciesQuantity& q = t.species[i];
        if (q.concentration)
            r.add(
                "Concentration of " + name(i) + "  " + Figures(*q.concentration, fig) + " mol/dm3",
                report::kHeading);
        // A volume is an answer only if it was left open, as in NaOH=?@0.100M; a volume the user
        // typed is not given back as a heading.
        for (const GivenAmount& g : request.amounts)
            if (g.species == i && !g.amount.quantityGiven && q.volumeDm3)
                r.add(
                    "Volume of " + name(i) + " at the end point  " + VolumeShown(*q.volumeDm3, fig),
                    report::kHeading);
    }
    // The three tests guard the dereferences below; the pure grams are those of the species the
    // sample names.
    if (t.purity && t.sampleGrams && request.sample)
        r.add(name(request.sample->species) + " " +
                  Figures(t.species[request.sample->species].grams, fig) + " g of the " +
                  Figures(*t.sampleGrams, fig) + " g sample: " + Figures(*t.purity, fig) +
                  " % pure",
              report::kHeading);
    r.add("Titrant  " + name(question->roles.titrant) + "  " +
          Figures(t.species[question->roles.titrant].moles, fig) + " mol");
    r.add("Analyte  " + name(question->roles.analyte) + "  " +
          Figures(t.species[question->roles.analyte].moles, fig) + " mol");
    AddCurve(r, *question);
    AddReadings(r, eq);
    AddWorking(r, t.working);
    return r;
}

}  // namespace portalix
