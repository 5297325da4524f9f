/*
 * Turns the typed texts of solution, dilution and gas questions into reports. Each path runs
 * alike: a reader parses the texts into a question, the engine works out the answer, and lines are
 * added in the order they are shown, the working last. A failure at either step returns at once: a
 * reader's error names its own field, while an engine error is put on a field fixed here. Computed
 * quantities are shown to the number of figures the answer carries.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "calculator/working_lines.h"
#include "calculator/worksheet_reports.h"
#include "chem/field_words.h"
#include "chem/gas_question.h"
#include "chem/gas_volume.h"
#include "chem/given_amounts.h"
#include "chem/molar_mass_steps.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/salt_ions.h"
#include "chem/solution.h"
#include "chem/solution_question.h"

namespace portalix {
namespace {

using namespace chem;

std::string Header(const Formula& f, const ScriptCodes& codes) {
    return ChemCells(f.plain, codes) + "   " + MolarMassShown(f) + " g/mol";
}

// Each ion's concentration, its name in a column as wide as the widest:
//   Ions           Ca2+  0.100 mol/dm3
//                  Cl-   0.200 mol/dm3
void AddIons(Report& r, const std::vector<SaltIon>& ions, int fig, const ScriptCodes& codes) {
    // Widths are measured on the cells drawn, not the plain text: with the glyphs shown, Ca^2+ is
    // five characters but four cells, as ChemCells drops the "^".
    size_t width = 0;
    for (const SaltIon& ion : ions) width = std::max(width, ChemCells(ion.plain, codes).size());
    for (const SaltIon& ion : ions)
        r.add(Fit(&ion == &ions.front() ? "Ions" : "", 15) +
              Fit(ChemCells(ion.plain, codes), width + 2) + FormatSignificant(ion.molPerDm3, fig) +
              " mol/dm3");
}

Report Concentration(std::string_view first, std::string_view second, const ScriptCodes& codes,
                     WeightTable table) {
    auto question = ReadSolutionQuestion(first, second, table);
    if (!question) return Report::Failed(question.error());
    const Formula& solute = question->solute;
    const Measure& volume = question->volume;
    auto answer = MakeSolution(*question);
    // An answer that fails after both texts were read is shown against the solute's field;
    // Dilution uses field 1, the second one, instead.
    if (!answer) return Report::Failed(answer.error(), 0);
    const SolutionResult& s = *answer;
    const int fig = s.figures;
    Report r;
    r.title = "Solutions and dilution";
    r.add(Header(solute, codes), report::kHeading);
    AddReadings(r, solute);
    r.add("Concentration  " + FormatSignificant(s.molPerDm3, fig) +
              " mol/dm3 = " + FormatSignificant(s.gramsPerDm3, fig) + " g/dm3",
          report::kHeading);
    r.add("Solute         " + FormatSignificant(s.moles, fig) +
          " mol = " + FormatSignificant(s.grams, fig) + " g");
    r.add("Volume         " + VolumeShown(volume.value, fig));
    // A salt's ions whenever the engine can split it; of any other solute
    // nothing is said, as its ions were not asked for.
    AnswerWorking working = s.working;
    // SaltIons is handed the working before AddWorking draws it, so whatever it puts there appears
    // too; the local copy is needed because the answer is held const.
    if (auto ions = SaltIons(solute, s.molPerDm3, fig, working)) AddIons(r, *ions, fig, codes);
    AddWorking(r, working);
    return r;
}

Report Dilution(std::string_view first, std::string_view second) {
    auto question = ReadDilutionQuestion(first, second);
    if (!question) return Report::Failed(question.error());
    const DilutionQuestion& q = *question;
    auto answer = Dilute(q);
    if (!answer) return Report::Failed(answer.error(), 1);
    const DilutionResult& d = *answer;
    const int fig = d.figures;
    Report r;
    r.title = "Solutions and dilution";
    // What was asked for decides the lines: a sought stock volume or concentration gets its own
    // heading, while the final volume and the water are headings in every case.
    if (q.find == DilutionQuestion::Find::StockVolume)
        r.add("Stock to take  " + VolumeShown(d.stockDm3, fig), report::kHeading);
    r.add("Make up to     " + VolumeShown(d.finalDm3, fig) + " in all", report::kHeading);
    if (q.find == DilutionQuestion::Find::Concentration)
        r.add("Concentration  " + FormatSignificant(d.molPerDm3, fig) + " mol/dm3",
              report::kHeading);
    // Only an exact zero reads "none"; any other volume, however small, goes through VolumeShown.
    r.add(
        "Water to add   " + (d.waterDm3 == 0 ? std::string("none") : VolumeShown(d.waterDm3, fig)),
        report::kHeading);
    r.add("Stock          " + VolumeShown(d.stockDm3, fig) + " at " +
          FormatSignificant(q.stock.concentration, fig) + " mol/dm3 (" +
          FormatSignificant(d.moles, fig) + " mol of solute)");
    // A concentration that was sought already stands as a heading above, so it is listed as
    // "Wanted" only when it was given.
    if (q.find != DilutionQuestion::Find::Concentration)
        r.add("Wanted         " + FormatSignificant(d.molPerDm3, fig) + " mol/dm3");
    AddWorking(r, d.working);
    return r;
}

}  // namespace

Report SolutionReport(std::string_view first, std::string_view second, const ScriptCodes& codes,
                      WeightTable table) {
    // Checked before NamesASolute so that a blank entry gets this advice. Column 0 marks no
    // character, and WorkForm then puts the cursor at the end of the field.
    if (!Filled(first))
        return Report::Failed(
            {"give a solute and its amount (NaCl=5.85g) or a stock (25.0cm3@2.00M)", 0}, 0);
    // A formula before "=" names a solute; a volume at a concentration alone
    // is a stock to dilute.
    if (NamesASolute(first)) return Concentration(first, second, codes, table);
    return Dilution(first, second);
}

Report GasReport(std::string_view amountText, std::string_view conditions, std::string_view volume,
                 const ScriptCodes& codes, WeightTable table) {
    auto question = ReadGasQuestion({amountText, conditions, volume, table});
    if (!question) return Report::Failed(question.error());
    const GasRequest& request = *question;
    auto answer = GasVolume(request);
    if (!answer) return Report::Failed(answer.error(), 0);
    const GasResult& g = *answer;
    const int fig = g.figures;
    Report r;
    // Whether the answer holds a molar mass picks the title and adds the first heading. The
    // substance is tested separately, since its header needs a formula to show.
    r.title = g.molarMass ? "Molar mass of a gas" : "Gas volumes";
    if (g.molarMass)
        r.add("Molar mass  " + FormatSignificant(*g.molarMass, fig) + " g/mol", report::kHeading);
    if (request.substance) {
        r.add(Header(*request.substance, codes), report::kHeading);
        AddReadings(r, *request.substance);
    }
    r.add("Volume    " + VolumeShown(g.volumeDm3, fig) + " at " + PcText(request.at.Described()),
          report::kHeading);
    r.add("Amount    " + FormatSignificant(g.moles, fig) + " mol");
    if (g.grams) r.add("Mass      " + FormatSignificant(*g.grams, fig) + " g");
    AddWorking(r, g.working);
    return r;
}

}  // namespace portalix
