/*
 * Answers the empirical formula task for three kinds of input: typed amounts, a heated hydrate and
 * a burnt sample. EmpiricalReport reads and solves the question, then picks the title and the
 * values of the table's mass column for the kind it finds. Answered lays out all three alike, with
 * the formula first, then the table and the working.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "calculator/working_lines.h"
#include "calculator/worksheet_reports.h"
#include "chem/empirical.h"
#include "chem/empirical_question.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"

namespace portalix {
namespace {

using namespace chem;

// The answer, the table of the elements' amounts (`values`, grams or
// percentages as given) and the working.
Report Answered(const EmpiricalResult& e, std::string title, bool percent,
                const std::vector<std::string>& values, bool molarMassGiven,
                const ScriptCodes& codes) {
    Report r;
    r.title = std::move(title);
    if (e.fits) {
        r.add("Empirical formula   " + ChemCells(e.empirical, codes) + "   (" +
                  MolarMassShown(e.empiricalMass, e.massDecimals) + " g/mol)",
              report::kHeading);
        // The first case that holds wins. With CH2O at about 30.03 g/mol and a molar mass of
        // 180.16 the factor is 6, shown as C6H12O6 (CH2O x 6). For water, counts of 1 and 5 give
        // "nearest 5", while 2 and 1 give the quotient 0.50. The molar mass is reported as no
        // multiple only if one was given and multipleFits is false.
        if (e.factor)
            r.add("Molecular formula   " + ChemCells(e.molecular, codes) + "   (" +
                      ChemCells(e.empirical, codes) + " x " + std::to_string(*e.factor) + ")",
                  report::kHeading);
        else if (e.water)
            r.add("Water of crystallisation   x = " + FormatFixed(*e.water, 2) + ", nearest " +
                      (e.counts[0] == 1 ? std::to_string(e.counts[1])
                                        : FormatFixed(static_cast<double>(e.counts[1]) /
                                                          static_cast<double>(e.counts[0]),
                                                      2)) +
                      " (" + FormatSignificant(e.offPercent, 2) + " % off)",
                  report::kHeading);
        else if (molarMassGiven && !e.multipleFits)
            r.add("The molar mass given is no whole multiple of the empirical formula's.",
                  report::kMarked);
    } else {
        r.add("These amounts fit no simple whole-number ratio.", report::kMarked);
    }
    r.add("");
    r.add(std::string(e.formulas ? "Part     " : "Element  ") +
              (percent ? "   mass %" : "   mass g") + "        mol      ratio",
          report::kHeading);
    // One index runs through names, values, moles and ratios, so `values` needs an entry for each
    // name, in the same order. The widths 9, 9, 11 and 11 match the heading's columns.
    for (size_t k = 0; k < e.names.size(); ++k)
        r.add(Fit(e.names[k], 9) + RightIn(values[k], 9) +
              RightIn(FormatSignificant(e.moles[k], 3), 11) +
              RightIn(FormatFixed(e.ratios[k], 2), 11));
    AddWorking(r, e.working);
    return r;
}

}  // namespace

Report EmpiricalReport(std::string_view partsText, std::string_view molarMassText,
                       const ScriptCodes& codes, WeightTable table) {
    auto question = ReadEmpiricalQuestion({partsText, molarMassText, {}, {}, {}, table});
    if (!question) return Report::Failed(question.error());
    const EmpiricalQuestion& q = *question;
    auto answer = AnswerEmpirical(q);
    if (!answer) return Report::Failed(answer.error(), 0);
    // The masses in a heating or burning question are not the parts' own, so the table shows the
    // amounts from the answer, in grams.
    if (q.heating) {
        const Heating& h = *q.heating;
        std::vector<std::string> grams;
        // At least two figures are shown: a mass given to one figure still prints two, one given
        // to four prints four.
        for (double g : answer->amounts)
            grams.push_back(FormatSignificant(g, std::max(2, h.anhydrous.figures)));
        return Answered(*answer, "Water of crystallisation", false, grams, false, codes);
    }
    if (q.burning) {
        const Burning& b = *q.burning;
        std::vector<std::string> grams;
        for (double g : answer->amounts)
            grams.push_back(FormatSignificant(g, std::max(3, b.burnt.figures)));
        return Answered(*answer, "Empirical formula by combustion", false, grams,
                        q.molarMass.has_value(), codes);
    }
    // Typed amounts keep the figures they were given with, so 40.00 is shown to four.
    std::vector<std::string> values;
    for (const ElementPart& part : q.parts)
        values.push_back(FormatSignificant(part.value, part.figures));
    // The first part's unit heads the whole column, so `parts` must not be empty here.
    return Answered(*answer, "Empirical formula", q.parts.front().percent, values,
                    q.molarMass.has_value(), codes);
}

}  // namespace portalix
