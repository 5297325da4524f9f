#include "balornix/enthalpy_command.h"

#include "balornix/input_errors.h"
#include "balornix/text_style.h"
#include "balornix/worksheet_answer.h"
#include "chem/enthalpy_question.h"
#include "chem/number_format.h"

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

namespace {

// Reactants and products as two levels, the arrow of dH between them: the
// energy level diagram drawn beside the answer.
std::string LevelDiagram(const chem::EnthalpyResult& r, const std::string& reactants,
                         const std::string& products, bool unicode) {
    const bool down = r.kjPerMole < 0;
    const std::string& top = down ? reactants : products;
    const std::string& bottom = down ? products : reactants;
    const std::string bar =
        unicode ? "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500" : "--------";
    const std::string shaft = unicode ? "\u2502" : "|";
    const std::string head = down ? (unicode ? "\u25BC" : "v") : (unicode ? "\u25B2" : "^");
    const std::string dh = "dH = " + chem::FormatFixed(r.kjPerMole, r.decimals) + " kJ/mol";
    std::string o;
    o += "  " + bar + "  " + top + "\n";
    o += "     " + (down ? shaft : head) + "\n";
    o += "     " + shaft + "     " + dh + (down ? " (exothermic)" : " (endothermic)") + "\n";
    o += "     " + (down ? head : shaft) + "\n";
    o += "  " + bar + "  " + bottom + "\n";
    return o;
}

}  // namespace

int RunEnthalpy(const BalornixCommand& c, std::FILE*, OutputBuffer& out, std::FILE* err) {
    WorksheetAnswer a(c, out, err);
    if (a.needWords(1, "give one equation: 'CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)'")) return 2;
    const std::string& text = c.texts[0];
    const std::string given = c.value("--dfh").value_or("");
    auto question = chem::ReadEnthalpyQuestion({text, given});
    if (!question) {
        const bool inEquation = question.error().field == chem::kEnthalpyEquation;
        ReportInputError(out, err, c.json, inEquation ? "equation" : "amount",
                         inEquation ? text : given, question.error().error, 0);
        return 2;
    }
    auto result = chem::ReactionEnthalpy(*question);
    if (!result) {
        ReportInputError(out, err, c.json, "equation", text, result.error(), 0);
        return 2;
    }
    const chem::EnthalpyResult& r = *result;
    if (a.json()) {
        a.answer(
            [&](JsonWriter& json) {
                json.field("equation", r.equation).field("enthalpy_kj_per_mol", r.kjPerMole);
                json.key("terms").beginArray();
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
    const bool unicode = UnicodeFormulas(c.ascii);
    const FormulaStyle style{unicode};
    std::string reactants, products;
    for (const chem::EnthalpyTerm& t : r.terms) {
        std::string& side = t.product ? products : reactants;
        side.append(side.empty() ? "" : " + ")
            .append(t.coefficientText == "1" ? "" : t.coefficientText)
            .append(FormulaText(t.formula, style));
    }
    std::string o = "dH = " + chem::FormatFixed(r.kjPerMole, r.decimals) + " kJ/mol (" +
                    (r.kjPerMole < 0 ? "exothermic" : "endothermic") + ") for " +
                    FormulaText(r.equation, style) + "\n";
    o += LevelDiagram(r, reactants, products, unicode);
    a.answer(std::move(o), r.working);
    return 0;
}

}  // namespace portalix
