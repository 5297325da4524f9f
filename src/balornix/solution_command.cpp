#include "balornix/solution_command.h"

#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/given_amounts.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/solution.h"
#include "chem/solution_question.h"

namespace portalix {

const char* const kSolutionUsage =
    "Usage: balornix solution [--json] [--ascii] [--steps] SOLUTE=AMOUNT VOLUME\n"
    "\n"
    "The concentration of a solution: SOLUTE=AMOUNT is a mass or moles of the\n"
    "solute, VOLUME the volume of solution it is made up to.\n"
    "  balornix solution NaCl=5.85g 250cm3          0.400 mol/dm3, 23.4 g/dm3\n"
    "  balornix solution H2SO4=0.050mol 0.500dm3\n"
    "\n"
    "  --steps   the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 2 bad input.\n";

int RunSolution(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    if (a.needWords(2, "give the solute and the volume: SOLUTE=AMOUNT VOLUME (NaCl=5.85g 250cm3)"))
        return 2;
    auto question = chem::ReadSolutionQuestion(c.texts[0], c.texts[1]);
    if (!question) {
        const chem::FieldError& e = question.error();
        return a.bad(c.texts[e.field == chem::kSolutionVolume ? 1 : 0], e.error);
    }
    const chem::Formula& solute = question->solute;
    const chem::Measure* volume = &question->volume;
    auto result = chem::MakeSolution(solute, question->given, *volume);
    if (!result) return a.bad(c.texts[0], result.error());
    const chem::SolutionResult& r = *result;
    const int f = r.figures;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("solute", solute.plain).field("moles", r.moles);
                json.field("grams", r.grams).field("volume_dm3", volume->value);
                json.field("mol_per_dm3", r.molPerDm3).field("g_per_dm3", r.gramsPerDm3);
            },
            r.working);
        return 0;
    }
    std::string text = FormulaText(solute.plain, FormulaStyle{UnicodeFormulas(c.ascii)});
    text.append(": ")
        .append(chem::FormatSignificant(r.grams, f))
        .append(" g = ")
        .append(chem::FormatSignificant(r.moles, f))
        .append(" mol in ")
        .append(chem::VolumeShown(volume->value, f))
        .append("\nConcentration: ")
        .append(chem::FormatSignificant(r.molPerDm3, f))
        .append(" mol/dm3, ")
        .append(chem::FormatSignificant(r.gramsPerDm3, f))
        .append(" g/dm3\n");
    a.answer(std::move(text), r.working);
    return 0;
}

}  // namespace portalix
