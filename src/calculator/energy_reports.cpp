/*
 * Builds the reports for heat, enthalpy, equilibrium and pH questions. Each function reads its
 * texts into a question, solves it and lists the answer before the working, returning a failed
 * report as soon as a stage fails. Where the reader's fields differ from the form's, the error's
 * field number is translated so that it points at the field the user typed in.
 */
#include "calculator/energy_reports.h"

#include "calculator/working_lines.h"
#include "chem/enthalpy_question.h"
#include "chem/equilibrium_question.h"
#include "chem/field_words.h"
#include "chem/heat_question.h"
#include "chem/level_diagram.h"
#include "chem/number_format.h"
#include "chem/ph_question.h"

namespace portalix {

using namespace chem;

namespace {

// The screen's one field for what reacted holds moles or SUBSTANCE=MASS.
constexpr int kReactedField = 3;

// The energy level diagram below the answer, in the PC's line and arrow
// characters.
void AddLevels(Report& r, const EnthalpyResult& e, const ScriptCodes& codes) {
    // The glyphs are single bytes of the PC character set, so each takes one screen cell and the
    // diagram's columns stay aligned.
    const LevelGlyphs glyphs{"\xc4", "\xb3", "\x1e", "\x1f"};
    const auto shown = [&](const std::string& formula) { return ChemCells(formula, codes); };
    r.add("");
    for (std::string& row : LevelDiagram(e, shown, glyphs)) r.add(std::move(row));
}

}  // namespace

Report HeatReport(std::string_view mass, std::string_view change, std::string_view capacity,
                  std::string_view reacted, WeightTable table) {
    // An equals sign decides what the shared field means: "0.025" goes in as moles, "Zn=1.60g" as
    // a substance with its mass. The slot not used is passed empty.
    const bool named = reacted.find('=') != std::string_view::npos;
    auto question = ReadHeatQuestion({mass, change, capacity, named ? std::string_view() : reacted,
                                      named ? reacted : std::string_view(), table});
    if (!question) {
        const int field = question.error().field;
        // The reader has two fields where the form has one, so kHeatMoles and those after it all
        // become field 3; lower numbers pass unchanged.
        return Report::Failed(question.error().error, field >= kHeatMoles ? kReactedField : field);
    }
    auto answer = Heat(*question);
    if (!answer) return Report::Failed(answer.error(), kHeatChange);
    const HeatResult& h = *answer;
    Report r;
    r.title = "Heat of a reaction";
    // The engine gives joules: 1358.5 J to three figures is shown as 1.36 kJ.
    r.add("q = " + FormatSignificant(h.joules / 1000, h.figures) + " kJ", report::kHeading);
    // The line per mole appears only if the answer has such a value. A negative one reads
    // exothermic; zero or above reads endothermic.
    if (h.kilojoulesPerMole)
        r.add("dH = " + FormatSignificant(*h.kilojoulesPerMole, h.figures) + " kJ/mol (" +
                  (*h.kilojoulesPerMole < 0 ? "exothermic" : "endothermic") + ")",
              report::kHeading);
    AddWorking(r, h.working);
    return r;
}

Report EnthalpyReport(std::string_view equation, std::string_view given, const ScriptCodes& codes) {
    auto question = ReadEnthalpyQuestion({equation, given});
    if (!question) return Report::Failed(question.error());
    auto answer = ReactionEnthalpy(*question);
    if (!answer) return Report::Failed(answer.error(), kEnthalpyEquation);
    const EnthalpyResult& e = *answer;
    Report r;
    r.title = "Enthalpy change";
    r.add(PcText(EnthalpyChangeText(e)), report::kHeading);
    r.add("for " + ChemCells(e.equation, codes));
    AddLevels(r, e, codes);
    AddWorking(r, e.working);
    return r;
}

Report EquilibriumReport(std::string_view equation, std::string_view amounts,
                         std::string_view known, std::string_view volume,
                         const ScriptCodes& codes) {
    auto question = ReadEquilibriumQuestion({equation, amounts, known, volume});
    if (!question) return Report::Failed(question.error());
    auto answer = EquilibriumConstant(*question);
    // An equation that was read but gives no constant is reported against the amounts field.
    if (!answer) return Report::Failed(answer.error(), kEquilibriumAmounts);
    const EquilibriumResult& k = *answer;
    Report r;
    r.title = "Equilibrium constant";
    // Empty units mean that they cancel, which is said outright so that the bare number does not
    // look unfinished.
    r.add(k.symbol + " = " + FormatSignificant(k.value, k.figures) +
              (k.units.empty() ? " (no units)" : " " + k.units),
          report::kHeading);
    r.add("for " + ChemCells(k.equation, codes));
    // One row per species, to the same figures as the constant; an empty table adds no lines.
    for (const IceRow& row : k.ice)
        r.add(row.formula + ": start " + FormatSignificant(row.initial, k.figures) + ", change " +
              FormatSignificant(row.change, k.figures) + ", equilibrium " +
              FormatSignificant(row.equilibrium, k.figures) + " mol/dm3");
    AddWorking(r, k.working);
    return r;
}

Report PhReport(std::string_view solutes, std::string_view constant) {
    // The second and third inputs are left empty, so the reader's field numbers do not match this
    // function's two texts: an error in the solutes becomes 0, one in any other field 1.
    auto question = ReadPhQuestion({solutes, {}, {}, constant});
    if (!question)
        return Report::Failed(question.error().error, question.error().field == kPhSolutes ? 0 : 1);
    auto answer = SolutionPh(*question);
    if (!answer) return Report::Failed(answer.error(), 0);
    const PhResult& p = *answer;
    Report r;
    r.title = "pH";
    // A pH is a logarithm, so its precision is counted in decimals and that of the concentrations
    // in figures: by the usual rule 0.0100 mol/dm3 goes with 2.000.
    r.add("pH = " + FormatFixed(p.ph, p.decimals) + " (" + p.kind + ")", report::kHeading);
    r.add("pOH = " + FormatFixed(p.poh, p.decimals));
    r.add("[H+] = " + FormatSignificant(p.hydrogen, p.figures) +
          " mol/dm3, [OH-] = " + FormatSignificant(p.hydroxide, p.figures) + " mol/dm3");
    AddWorking(r, p.working);
    return r;
}

}  // namespace portalix
