/*
 * Computes a reaction's enthalpy change from an equation and optional formation values, then shows
 * it with an energy level diagram. The equation and the --dfh text are read together into a
 * question, ReactionEnthalpy turns that into a total and a list of terms, and a WorksheetAnswer
 * writes either form of output. Errors are reported directly, not through the worksheet, so that
 * they can be labelled as belonging to the equation or to an amount.
 */
#include "balornix/enthalpy_command.h"

#include "balornix/input_errors.h"
#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/enthalpy_question.h"
#include "chem/level_diagram.h"

namespace portalix {

const char* const kEnthalpyUsage =
    "Usage: balornix enthalpy [--json] [--ascii] [--steps] [--table T]\n"
    "                         [--dfh SPECIES=VALUE,...] EQUATION\n"
    "\n"
    "A reaction's enthalpy change by Hess's law from standard enthalpies of\n"
    "formation at 298 K (CODATA key values and the NBS tables): dH = sum of\n"
    "n dfH(products) - sum of n dfH(reactants), in kJ per mole of the equation\n"
    "as written.  The states decide: H2O(l) and H2O(g) differ.  Elements in\n"
    "their standard states are 0.\n"
    "  balornix enthalpy 'CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)'     -890.36 kJ/mol\n"
    "  balornix enthalpy 'CH4(g) + 2O2(g) -> CO2(g) + 2H2O(g)'     -802.36 kJ/mol\n"
    "\n"
    "  --dfh SPECIES=VALUE   an enthalpy of formation in kJ/mol, over the table's or\n"
    "                        for a species it lacks (C8H18(l)=-250.1); several\n"
    "                        separated by commas\n"
    "  --steps               the working, step by step\n"
    "\n"
    "Exit status: 0 answered, 2 bad input.\n";

int RunEnthalpy(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    if (a.needWords(1, "give one equation: 'CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)'")) return 2;
    const std::string& text = c.texts[0];
    const std::string given = c.value("--dfh").value_or("");
    // The state marks have to reach the reader with the formulas. In the usage text's two methane
    // examples only the water's state differs, yet the answers are 88.00 kJ apart, 44.00 for each
    // of the two H2O.
    auto question = chem::ReadEnthalpyQuestion({text, given});
    if (!question) {
        // Any field other than the equation is taken to be --dfh, so a third field in the question
        // would need its own case here.
        const bool inEquation = question.error().field == chem::kEnthalpyEquation;
        ReportInputError(out, err, c.json, inEquation ? "equation" : "amount",
                         inEquation ? text : given, question.error().error, 0);
        return 2;
    }
    auto result = chem::ReactionEnthalpy(*question);
    if (!result) {
        // By now both texts have been read, so a fault in the calculation is put down to the
        // equation.
        ReportInputError(out, err, c.json, "equation", text, result.error(), 0);
        return 2;
    }
    const chem::EnthalpyResult& r = *result;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("equation", r.equation).field("enthalpy_kj_per_mol", r.kjPerMole);
                json.key("terms").beginArray();
                // One object for each term, with the source of its value, so that the total can be
                // checked as products less reactants, each times its coefficient.
                for (const chem::EnthalpyTerm& t : r.terms) {
                    json.beginObject()
                        .field("formula", t.formula)
                        .field("side", t.product ? "product" : "reactant")
                        .field("coefficient", t.coefficient)
                        .field("formation_kj_per_mol", t.kjPerMole)
                        .field("source", t.source)
                        .endObject();
                }
                json.endArray();
            },
            r.working);
        return 0;
    }
    // One flag governs both the formulas and the diagram, so the two cannot end up in different
    // character sets.
    const bool unicode = UnicodeFormulas(c.ascii);
    const FormulaStyle style{unicode};
    // The glyphs are given by position: horizontal line, vertical line, up arrow, down arrow. Both
    // sets must keep that order.
    const chem::LevelGlyphs glyphs = unicode
                                         ? chem::LevelGlyphs{"\u2500", "\u2502", "\u25B2", "\u25BC"}
                                         : chem::LevelGlyphs{"-", "|", "^", "v"};
    std::string o = chem::EnthalpyChangeText(r) + " for " + FormulaText(r.equation, style) + "\n";
    // The diagram gets its formulas through this function, which leaves the choice of subscripts
    // here. It holds style by reference, so it must not be kept beyond this call.
    const auto shown = [&](const std::string& formula) { return FormulaText(formula, style); };
    for (const std::string& row : chem::LevelDiagram(r, shown, glyphs)) o += row + "\n";
    a.answer(std::move(o), r.working);
    return 0;
}

}  // namespace portalix
