/*
 * Computes a concentration from a solute with its amount and the volume it is made up to. The
 * first word is split into species and quantity, then the amount and the volume are parsed, and
 * the first failure ends the run with the status that bad() returns. chem::MakeSolution sees only
 * input that was read in full. JSON and text draw on the same result, and both finish in answer()
 * together with the working.
 */
#include "balornix/solution_command.h"

#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/given_amounts.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"
#include "chem/solution.h"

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
    auto word = chem::ReadNamedQuantity(c.texts[0]);
    if (!word) return a.bad(c.texts[0], word.error());
    // A bare quantity such as 5.85g passes the split, but without a species there is no molar mass
    // to turn grams into moles.
    if (!word->species)
        return a.bad(c.texts[0], {"give the substance and its amount: NaCl=5.85g", 1});
    auto amount = chem::ParseAmount(word->quantity);
    // The amount was parsed without the "NaCl=" before it, so its error goes through InQuantity
    // before it is reported against the whole word.
    if (!amount) return a.bad(c.texts[0], chem::InQuantity(*word, amount.error()));
    auto volume = chem::ParseVolume(c.texts[1]);
    if (!volume) return a.bad(c.texts[1], volume.error());
    auto result = chem::MakeSolution(*word->species, *amount, *volume);
    if (!result) return a.bad(c.texts[0], result.error());
    const chem::SolutionResult& r = *result;
    // Rounds the text form only; the JSON fields take the values as computed.
    const int f = r.figures;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("solute", word->species->plain).field("moles", r.moles);
                json.field("grams", r.grams).field("volume_dm3", volume->value);
                json.field("mol_per_dm3", r.molPerDm3).field("g_per_dm3", r.gramsPerDm3);
            },
            r.working);
        return 0;
    }
    // For NaCl=5.85g and 250cm3: 5.85 g is 0.100 mol, and in 0.250 dm3 that makes 0.400 mol/dm3
    // and 23.4 g/dm3.
    std::string text = FormulaText(word->species->plain, FormulaStyle{UnicodeFormulas(c.ascii)});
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
