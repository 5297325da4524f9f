/*
 * Turns the words of a ph command into a pH answer. RunPh joins them into one solute text, has
 * chem read and solve it, and hands the numbers to WorksheetAnswer, as JSON fields or as one line
 * of text, with the working beside them. Both chem steps can fail, and either failure ends in
 * bad() before anything is formatted.
 */
#include "balornix/ph_command.h"

#include "balornix/worksheet_answer.h"
#include "chem/number_format.h"
#include "chem/ph_question.h"

namespace portalix {

// A const at namespace scope is private to its source file unless declared extern first, so the
// header's declaration is what lets the subcommand table link to this text.
const char* const kPhUsage =
    "Usage: balornix ph [--json] [--ascii] [--steps] [--table T] [--ka KA | --pka PKA]\n"
    "                   SOLUTE=CONC...\n"
    "\n"
    "The pH, pOH, [H+] and [OH-] of a solution at 298 K (Kw = 1.00e-14): a\n"
    "strong acid or base, a weak acid (the quadratic in Ka solved, the usual\n"
    "approximation said beside it), ammonia, or a buffer of a weak acid and its\n"
    "salt.  pH has as many decimals as the data have significant figures.\n"
    "  balornix ph HCl=0.0100M                               2.00\n"
    "  balornix ph NaOH=0.0100M                              12.00\n"
    "  balornix ph CH3COOH=0.100M --ka 1.8e-5                2.88\n"
    "  balornix ph CH3COOH=0.100M CH3COONa=0.100M            4.74\n"
    "\n"
    "  --ka KA     the weak acid's Ka, over the table's (CRC Handbook values)\n"
    "  --pka PKA   its pKa instead\n"
    "  --steps     the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 2 bad input.\n";

int RunPh(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    std::string solutes;
    // A blank goes between words but not before the first: CH3COOH=0.100M and CH3COONa=0.100M, two
    // arguments, become one text.
    for (const std::string& word : c.texts) solutes.append(solutes.empty() ? "" : " ").append(word);
    const std::string ka = c.value("--ka").value_or("");
    const std::string pka = c.value("--pka").value_or("");
    auto question = chem::ReadPhQuestion({solutes, ka, pka});
    if (!question) {
        const int field = question.error().field;
        // The text passed on is the one the error is about, --ka, --pka or the solutes, so the
        // message does not blame the wrong argument.
        return a.bad(field == chem::kPhKa    ? ka
                     : field == chem::kPhPka ? pka
                                             : solutes,
                     question.error().error);
    }
    auto result = chem::SolutionPh(*question);
    if (!result) return a.bad(solutes, result.error());
    const chem::PhResult& r = *result;
    // pH and pOH are logarithms, so they are rounded to decimals; the concentrations further down
    // are rounded to significant figures instead.
    const int d = r.decimals;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("kind", r.kind).field("ph", r.ph).field("poh", r.poh);
                json.field("hydrogen_ion", r.hydrogen).field("hydroxide_ion", r.hydroxide);
                // Without a value these two keys are left out of the JSON, not written as null.
                if (r.ka) json.field("ka", *r.ka);
                if (r.approximatePh) json.field("approximate_ph", *r.approximatePh);
                json.field("decimals", d);
            },
            r.working);
        return 0;
    }
    const int figures = r.figures;
    std::string o = "pH = " + chem::FormatFixed(r.ph, d) + " (" + r.kind +
                    "), pOH = " + chem::FormatFixed(r.poh, d) +
                    ", [H+] = " + chem::FormatSignificant(r.hydrogen, figures) +
                    " mol/dm3, [OH-] = " + chem::FormatSignificant(r.hydroxide, figures) +
                    " mol/dm3\n";
    a.answer(std::move(o), r.working);
    return 0;
}

}  // namespace portalix
