/*
 * Answers the cell subcommand: two half-cells in, the cell's E, electrodes, overall equation and
 * free energy change out. RunCell hands the texts to chem::ReadCellQuestion, the question it gets
 * to chem::Cell, and then only formats the result, as JSON fields or as lines of text. A
 * WorksheetAnswer carries the errors and the answer for both forms. A failure at any of these
 * steps returns before an answer is begun.
 */
#include "balornix/cell_command.h"

#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/cell.h"
#include "chem/cell_question.h"
#include "chem/number_format.h"

namespace portalix {

// The first example can be followed by hand: two electrons pass between Zn and Cu, so dG = -2 x
// 96485 x 1.10 = -212267 J, shown to three figures as -212 kJ/mol.
const char* const kCellUsage =
    "Usage: balornix cell [--json] [--ascii] [--steps] [--table T] [--e0 COUPLE=VOLTS]\n"
    "                     [--conc ION=CONC] HALF-CELL HALF-CELL\n"
    "\n"
    "An electrochemical cell at standard conditions (298 K, 1 mol/dm3, 100 kPa):\n"
    "its E from the standard electrode potentials, which electrode is positive\n"
    "(the cathode, where reduction happens), the half-equations, the overall\n"
    "equation and dG = -nFE (F = 96485 C/mol).  A half-cell is a couple\n"
    "OXIDISED/REDUCED (Cu2+/Cu, Fe3+/Fe2+, Cl2/Cl-) or a metal or halogen alone.\n"
    "  balornix cell Zn Cu                        E = +1.10 V, dG = -212 kJ/mol\n"
    "  balornix cell Mg2+/Mg Ag+/Ag               E = +3.17 V\n"
    "  balornix cell Zn Co3+/Co2+ --e0 Co3+/Co2+=+1.82\n"
    "\n"
    "  --conc ION=CONC    an ion's concentration other than 1 mol/dm3 (Zn2+=0.10M;\n"
    "                     several: blank or comma between): E by the Nernst equation\n"
    "  --e0 COUPLE=VOLTS  a couple's E0 of your own (several: blank or comma between);\n"
    "                     it wins over the table, and a couple the table lacks needs it\n"
    "  --steps            the working, step by step\n"
    "\n"
    "With --conc, E = E(cell) - (RT/nF) ln Q at 298 K (the Nernst equation).\n"
    "\n"
    "Exit status: 0 answered, 2 bad input (an unknown couple, two identical\n"
    "half-cells).\n";

namespace {

// Writes one electrode as a JSON object; the caller has already written its key. With `reduction`
// false the half-equation is turned round to the oxidation, but `e0` keeps the sign held in the
// cell. That potential is held as text, which strtod turns into a number, so +0.34 is written as
// 0.34.
void WriteHalfCell(JsonWriter& json, const chem::HalfCell& cell, bool reduction) {
    json.beginObject()
        .field("couple", cell.couple)
        .field("e0", std::strtod(cell.volts.c_str(), nullptr))
        .field("e0_given", cell.given)
        .field("half_equation",
               reduction ? cell.reduction.Text(false) : chem::OxidationText(cell, false))
        .field("electrons", cell.electrons)
        .endObject();
}

}  // namespace

int RunCell(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    if (a.needWords(2, "give the two half-cells: balornix cell Zn Cu, or Zn2+/Zn Cu2+/Cu"))
        return 2;
    // An option that was not given becomes an empty text, so the question has its four fields in
    // any case.
    const std::string own = c.value("--e0").value_or("");
    const std::string conc = c.value("--conc").value_or("");
    // The order matters: first half-cell, second half-cell, own potentials, concentrations. The
    // error's `field` is matched to these same texts below.
    auto question = chem::ReadCellQuestion({c.texts[0], c.texts[1], own, conc});
    if (!question) {
        const chem::FieldError& e = question.error();
        // Picks the text the error belongs to, so that the message quotes what the user typed
        // there. A field that is none of the three named falls to the first half-cell.
        const std::string& text = e.field == chem::kCellOwn              ? own
                                  : e.field == chem::kCellConcentrations ? conc
                                  : e.field == chem::kCellSecond         ? c.texts[1]
                                                                         : c.texts[0];
        return a.bad(text, e.error);
    }
    auto result = chem::Cell(*question);
    // An error here concerns the pair and carries no field, so it is reported against the first
    // half-cell.
    if (!result) return a.bad(c.texts[0], result.error());
    const chem::CellResult& r = *result;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                // The lambda adds fields and neither opens nor closes the outer object. Formulas
                // use Text(false) whatever the locale, so JSON readers get plain ASCII.
                json.key("cathode");
                WriteHalfCell(json, r.cathode, true);
                json.key("anode");
                WriteHalfCell(json, r.anode, false);
                // `e_cell` is the value before any correction for concentration; `e` is present
                // only when the Nernst value was worked out, so a reader must allow for its
                // absence.
                json.field("e_cell", r.volts);
                if (r.nernstVolts) json.field("e", *r.nernstVolts);
                json.field("equation", r.overall.Text(false))
                    .field("electrons", r.electrons)
                    .field("delta_g_kj", r.kilojoules);
            },
            r.working);
        return 0;
    }
    const bool unicode = UnicodeFormulas(c.ascii);
    const std::string e0 = unicode ? "E\u00B0" : "E0";
    // Shows the potential as the cell's own text and not as a number formatted again, which keeps
    // its sign and its trailing zeros.
    auto electrode = [&](const chem::HalfCell& cell, const char* role, const std::string& half) {
        return std::string(role) + cell.couple + ", " + e0 + " = " + cell.volts + " V: " + half +
               "\n";
    };
    std::string o = "E = " + chem::SignedVolts(r.volts, r.decimals) + " V";
    // With concentrations the Nernst value leads and the standard value follows in brackets, both
    // to the same number of decimals.
    if (r.nernstVolts)
        o = "E = " + chem::SignedVolts(*r.nernstVolts, r.decimals) +
            " V at the concentrations given (" + e0 + " cell " +
            chem::SignedVolts(r.volts, r.decimals) + " V)";
    o += "\n";
    o += electrode(r.cathode,
                   "Positive electrode (cathode, reduction): ", r.cathode.reduction.Text(unicode));
    o += electrode(
        r.anode, "Negative electrode (anode, oxidation): ", chem::OxidationText(r.anode, unicode));
    o += "Overall: " + r.overall.Text(unicode) + " (" + std::to_string(r.electrons) +
         " electrons)\n";
    // A negative dG goes with a positive E, hence the wording of the first case. Concentrations
    // can turn the sign, while the electrodes and the equation above stay as they were named.
    o += std::string(unicode ? "\u0394G" : "dG") +
         " = -nFE = " + chem::FormatSignificant(r.kilojoules, r.figures) +
         (r.kilojoules < 0 ? " kJ/mol: the reaction goes as written (E > 0)\n"
                           : " kJ/mol: at these concentrations the reaction goes the other way\n");
    a.answer(std::move(o), r.working);
    return 0;
}

}  // namespace portalix
