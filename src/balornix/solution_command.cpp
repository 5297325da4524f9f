/*
 * Works out a solution from a solute and a volume, in either direction: the concentration of a
 * given amount, or the mass to weigh out for a wanted concentration. Both directions give the same
 * kind of result, and only the first line of the text answer tells them apart. With --ions the
 * salt is split after the solution is made, from its molar concentration, and the ions and their
 * working join the answer before it is written as JSON or text.
 */
#include "balornix/solution_command.h"

#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/given_amounts.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/salt_ions.h"
#include "chem/solution.h"
#include "chem/solution_question.h"

namespace portalix {

const char* const kSolutionUsage =
    "Usage: balornix solution [--json] [--ascii] [--steps] [--table T] SOLUTE=AMOUNT VOLUME\n"
    "       balornix solution [--json] [--ascii] [--steps] SOLUTE VOLUME@CONC\n"
    "\n"
    "The concentration of a solution: SOLUTE=AMOUNT is a mass or moles of the\n"
    "solute, VOLUME the volume of solution it is made up to.  With a formula\n"
    "alone and the concentration to make, the mass to weigh out.  CONC is in\n"
    "mol/dm3 (0.100M, 100mM), g/dm3 (20.0g/dm3, 500mg/dm3), % w/v (0.9%w/v: g in\n"
    "100 cm3) or ppm (25ppm, taken as mg/dm3 as for a dilute aqueous solution).\n"
    "The answer gives each of mol/dm3, mmol/dm3, g/dm3 and % w/v, and mg/dm3\n"
    "(ppm) below 1 g/dm3.\n"
    "  balornix solution NaCl=5.85g 250cm3          0.400 mol/dm3, 23.4 g/dm3\n"
    "  balornix solution H2SO4=0.050mol 0.500dm3\n"
    "  balornix solution Na2CO3 250cm3@0.100M       weigh out 2.65 g\n"
    "  balornix solution NaCl 100cm3@0.9%w/v        weigh out 0.900 g\n"
    "\n"
    "  --ions    the concentration of each ion of a salt (CaCl2 at 0.100 M:\n"
    "            Ca2+ 0.100, Cl- 0.200 mol/dm3)\n"
    "  --steps   the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 2 bad input.\n";

int RunSolution(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    // Has to come before the words are read below, because texts[1] does not exist when only one
    // was given. A true return ends the command with the bad input status.
    if (a.needWords(2, "give the solute and the volume: SOLUTE=AMOUNT VOLUME (NaCl=5.85g 250cm3)"))
        return 2;
    auto question = chem::ReadSolutionQuestion(c.texts[0], c.texts[1], c.table);
    if (!question) {
        const chem::FieldError& e = question.error();
        // The reader names the part at fault, which picks the word to show: the second for the
        // volume, otherwise the first.
        return a.bad(c.texts[e.field == chem::kSolutionVolume ? 1 : 0], e.error);
    }
    const chem::Formula& solute = question->solute;
    const chem::Measure* volume = &question->volume;
    auto result = chem::MakeSolution(*question);
    if (!result) return a.bad(c.texts[0], result.error());
    const chem::SolutionResult& r = *result;
    const int f = r.figures;
    // The result is const, so the ions step works on a copy of the working, and both forms of the
    // answer are given that copy.
    chem::AnswerWorking working = r.working;
    std::vector<chem::SaltIon> ions;
    // Without the option the list stays empty, and the two outputs below take an empty list to
    // mean that ions are not shown.
    if (c.given("--ions")) {
        auto split = chem::SaltIons(solute, r.molPerDm3, f, working);
        if (!split) return a.bad(c.texts[0], split.error());
        ions = *split;
    }
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("solute", solute.plain).field("moles", r.moles);
                json.field("grams", r.grams).field("volume_dm3", volume->value);
                json.field("mol_per_dm3", r.molPerDm3).field("g_per_dm3", r.gramsPerDm3);
                json.field("mmol_per_dm3", r.molPerDm3 * 1000);
                json.field("percent_w_v", r.percentWV).field("mg_per_dm3", r.mgPerDm3);
                // Leaves the lambda, not the command: the object simply has no ions key.
                if (ions.empty()) return;
                json.key("ions").beginArray();
                for (const chem::SaltIon& ion : ions)
                    json.beginObject()
                        .field("ion", ion.plain)
                        .field("count", static_cast<long long>(ion.count))
                        .field("mol_per_dm3", ion.molPerDm3)
                        .endObject();
                json.endArray();
            },
            working);
        return 0;
    }
    const std::string name = FormulaText(solute.plain, FormulaStyle{UnicodeFormulas(c.ascii)});
    std::string text = question->strength
                           ? "Weigh out " + chem::FormatSignificant(r.grams, f) + " g of " + name +
                                 " (" + chem::FormatSignificant(r.moles, f) +
                                 " mol) and make up to " + chem::VolumeShown(volume->value, f)
                           : name + ": " + chem::FormatSignificant(r.grams, f) +
                                 " g = " + chem::FormatSignificant(r.moles, f) + " mol in " +
                                 chem::VolumeShown(volume->value, f);
    text.append("\nConcentration: ")
        .append(chem::FormatSignificant(r.molPerDm3, f))
        .append(" mol/dm3 (")
        .append(chem::FormatSignificant(r.molPerDm3 * 1000, f))
        .append(" mmol/dm3), ")
        .append(chem::FormatSignificant(r.gramsPerDm3, f))
        .append(" g/dm3, ")
        .append(chem::FormatSignificant(r.percentWV, f))
        .append(" % w/v");
    // Below 1 g/dm3 a solution is dilute enough for mg/dm3 to be ppm.
    if (r.gramsPerDm3 < 1)
        text.append(", ")
            .append(chem::FormatSignificant(r.mgPerDm3, f))
            .append(" mg/dm3 (ppm, for a dilute aqueous solution)");
    text.push_back('\n');
    // The first and last ion are recognised by address, so the loop must take each ion by
    // reference; a copy would match neither. CaCl2 at 0.100 M gives one line with Ca2+ 0.100 and
    // Cl- 0.200 mol/dm3, parted by a comma. A single ion is both first and last, and an empty list
    // adds no line.
    for (const chem::SaltIon& ion : ions)
        text.append(&ion == &ions.front() ? "Ions: " : ", ")
            .append(FormulaText(ion.plain, FormulaStyle{UnicodeFormulas(c.ascii)}))
            .append(" ")
            .append(chem::FormatSignificant(ion.molPerDm3, f))
            .append(" mol/dm3")
            .append(&ion == &ions.back() ? "\n" : "");
    a.answer(std::move(text), working);
    return 0;
}

}  // namespace portalix
