/*
 * Turns the typed texts of a cell or an electrolysis into a Report: read the question, work out
 * the answer, then lay out its lines. A failure in either of the first two stages returns at once
 * as a failed report, so the layout code runs only when both question and answer hold a value.
 * Nothing is kept between calls.
 */
#include "calculator/electro_reports.h"

#include <cstdlib>

#include "calculator/working_lines.h"
#include "chem/cell.h"
#include "chem/cell_question.h"
#include "chem/electrolysis.h"
#include "chem/electrolysis_question.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"

namespace portalix {

using namespace chem;

Report CellReport(std::string_view first, std::string_view second, std::string_view own,
                  std::string_view concentrations, const ScriptCodes& codes) {
    auto question = ReadCellQuestion({first, second, own, concentrations});
    if (!question) return Report::Failed(question.error());
    auto answer = Cell(*question);
    // A reading error is passed on whole, but an error of the calculation has its field chosen
    // here: the second half-cell.
    if (!answer) return Report::Failed(answer.error(), kCellSecond);
    const CellResult& c = *answer;
    Report r;
    r.title = "Cell voltage";
    // When nernstVolts holds a value it leads as E, with the standard voltage in brackets behind
    // it; otherwise the standard voltage stands alone.
    if (c.nernstVolts)
        r.add("E = " + SignedVolts(*c.nernstVolts, c.decimals) + " V  (E0 cell " +
                  SignedVolts(c.volts, c.decimals) + " V)",
              report::kHeading);
    else
        r.add("E = " + SignedVolts(c.volts, c.decimals) + " V", report::kHeading);
    r.add("Positive electrode (cathode): " + PcText(c.cathode.couple) +
          "  E0 = " + c.cathode.volts + " V");
    r.add("  reduction  " + ChemCells(c.cathode.reduction.Text(false), codes));
    r.add("Negative electrode (anode):   " + PcText(c.anode.couple) + "  E0 = " + c.anode.volts +
          " V");
    r.add("  oxidation  " + ChemCells(OxidationText(c.anode, false), codes));
    r.add("Overall  " + ChemCells(c.overall.Text(false), codes) + "  (" +
              std::to_string(c.electrons) + " electrons)",
          report::kHeading);
    r.add("dG = -nFE = " + FormatSignificant(c.kilojoules, c.figures) + " kJ/mol",
          report::kHeading);
    AddWorking(r, c.working);
    return r;
}

Report ElectrolysisReport(std::string_view ion, std::string_view current, std::string_view time,
                          std::string_view amount, const ScriptCodes& codes, WeightTable table) {
    auto question = ReadElectrolysisQuestion({ion, current, time, amount, table});
    if (!question) return Report::Failed(question.error());
    auto answer = Electrolysis(*question);
    if (!answer) return Report::Failed(answer.error(), kElectrolysisIon);
    const ElectrolysisResult& e = *answer;
    const Discharge& d = question->discharge;
    const int fig = e.figures;
    Report r;
    r.title = "Electrolysis";
    // Current and time get a line only when the user left them empty. With 2.00 A for 30 min
    // neither appears: 3600 C is about 0.0373 mol of electrons, so Cu2+ gives about 1.19 g of
    // copper, and that line is the answer.
    if (!question->current)
        r.add("Current    " + FormatSignificant(e.amperes, fig) + " A", report::kHeading);
    if (!question->time) r.add("Time       " + DurationText(e.seconds, fig), report::kHeading);
    std::string product = ChemCells(d.product.plain, codes) + "   " +
                          FormatSignificant(e.productMoles, fig) + " mol, " +
                          FormatSignificant(e.grams, fig) + " g";
    if (e.volumeDm3) product += ", " + VolumeShown(*e.volumeDm3, fig) + " at RTP";
    // A mass or volume in the question means the product was given, so its line takes attribute 0,
    // which DrawReport shows in the window's ordinary colour, and the heading is left to the
    // current or time.
    r.add(product, question->mass || question->volume ? 0 : report::kHeading);
    r.add("Charge     " + ChargeText(e.coulombs, fig));
    r.add("Electrons  " + FormatSignificant(e.electronMoles, fig) + " mol");
    r.add("Electrode  " + ChemCells(d.halfEquation, codes));
    AddWorking(r, e.working);
    return r;
}

}  // namespace portalix
