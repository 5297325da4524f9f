/*
 * Works out an electrolysis from an ion and two quantities given in either order. The quantities
 * are sorted into slots by kind, the slots are read as a question, and chem::Electrolysis fills in
 * the charge, electrons, product and whichever quantity was left out. A WorksheetAnswer then
 * writes JSON or a few lines of text. The slot numbers serve twice: to place the words, and to
 * find the word an error refers to.
 */
#include "balornix/electrolysis_command.h"

#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/electrolysis.h"
#include "chem/electrolysis_question.h"
#include "chem/number_format.h"
#include "chem/reacting_steps.h"

namespace portalix {

const char* const kElectrolysisUsage =
    "Usage: balornix electrolysis [--json] [--ascii] [--steps] [--table T]\n"
    "                             ION QUANTITY QUANTITY\n"
    "\n"
    "Electrolysis by Faraday's laws (F = 96485 C/mol): from a current and a\n"
    "time, the charge Q = I t, the moles of electrons Q / F and the mass\n"
    "discharged at the electrode (a gas's volume at RTP too, 24.0 dm3/mol);\n"
    "from the mass and the current the time, from the mass and the time the\n"
    "current.  ION is what is discharged (Cu2+, Ag+, Al3+, H+, Cl-, OH-) or\n"
    "the gas (H2, O2, Cl2); the quantities, in any order, are two of a current\n"
    "(A, mA), a time (s, min, h) and a mass (g, mg, kg) or gas volume (dm3, cm3).\n"
    "  balornix electrolysis Cu2+ 2.00A 30min     3600 C, 0.0373 mol e-, 1.19 g\n"
    "  balornix electrolysis Cu2+ 1.19g 2.00A     30.1 min\n"
    "  balornix electrolysis Cl- 0.500A 1.00h     0.661 g, 0.224 dm3 at RTP\n"
    "\n"
    "  --steps   the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 2 bad input.\n";

int RunElectrolysis(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    if (a.needWords(3,
                    "give the ion and two of the current, the time and the mass: "
                    "Cu2+ 2.00A 30min"))
        return 2;
    // One slot for each field, with the ion in slot 0. Cu2+ 1.19g 2.00A fills the mass and current
    // slots and leaves time empty, and that empty slot marks the unknown.
    std::string texts[4] = {c.texts[0], "", "", ""};
    for (size_t i = 1; i < 3; ++i) {
        const chem::ElectrolysisField field = chem::ElectrolysisFieldOf(c.texts[i]);
        // A filled slot means two words of one kind, such as 2.00A 3.00A. Without this test the
        // later word would silently replace the earlier one.
        if (!texts[field].empty()) {
            const char* what = field == chem::kElectrolysisCurrent ? "current"
                               : field == chem::kElectrolysisTime  ? "time"
                                                                   : "mass";
            return a.bad(c.texts[i], {std::string("a second ") + what +
                                          ": give two of the current, the time and the mass",
                                      0});
        }
        texts[field] = c.texts[i];
    }
    auto question =
        chem::ReadElectrolysisQuestion({texts[0], texts[1], texts[2], texts[3], c.table});
    if (!question) {
        const chem::FieldError& e = question.error();
        // A fault can concern a slot that was left empty, and then the ion is shown as there is no
        // word to quote.
        return a.bad(texts[e.field].empty() ? c.texts[0] : texts[e.field], e.error);
    }
    auto result = chem::Electrolysis(*question);
    if (!result) return a.bad(c.texts[0], result.error());
    const chem::ElectrolysisResult& r = *result;
    const chem::Discharge& d = question->discharge;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("ion", d.ion)
                    .field("product", d.product.plain)
                    .field("half_equation", d.halfEquation)
                    .field("electrons_per_product", d.electrons)
                    .field("current_a", r.amperes)
                    .field("time_s", r.seconds)
                    .field("charge_c", r.coulombs)
                    .field("electron_moles", r.electronMoles)
                    .field("moles", r.productMoles)
                    .field("grams", r.grams);
                // The volume is optional, so the JSON key is left out when there is none, not
                // written as null.
                if (r.volumeDm3) json.field("volume_dm3", *r.volumeDm3);
            },
            r.working);
        return 0;
    }
    const int f = r.figures;
    const FormulaStyle style{UnicodeFormulas(c.ascii)};
    std::string o;
    // Only a quantity that was not given is announced as a finding: given a current and a time,
    // neither line is printed.
    if (!question->current) o += "Current: " + chem::FormatSignificant(r.amperes, f) + " A\n";
    if (!question->time) o += "Time: " + chem::DurationText(r.seconds, f) + "\n";
    // For Cu2+ at 2.00 A for 30 min: 2.00 x 1800 = 3600 C, and 3600 / 96485 = 0.0373 mol of
    // electrons. At two electrons an atom that is 0.0187 mol of copper, or 1.19 g.
    o += "Charge: " + chem::ChargeText(r.coulombs, f) + ", electrons " +
         chem::FormatSignificant(r.electronMoles, f) + " mol\n";
    o += FormulaText(d.product.plain, style) + ": " + chem::FormatSignificant(r.productMoles, f) +
         " mol, " + chem::FormatSignificant(r.grams, f) + " g";
    if (r.volumeDm3) o += ", " + chem::VolumeShown(*r.volumeDm3, f) + " at RTP";
    o += "\n";
    a.answer(std::move(o), r.working);
    return 0;
}

}  // namespace portalix
