/*
 * Describes the two electrochemistry tasks as data: help, fields in order, and a callback that
 * passes the texts by position to the matching report. The fields and the callback's indexes must
 * stay in step.
 */
#include "calculator/electro_reports.h"
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"

namespace portalix {

TaskScreen CellScreen() {
    TaskScreen s;
    s.help = CellHelp;
    s.fields.emplace_back("First half-cell: Zn, Zn2+/Zn, Fe3+/Fe2+, Cl2/Cl-");
    s.fields.emplace_back("Second half-cell: Cu, Cu2+/Cu, Ag+/Ag, MnO4-/Mn2+");
    s.fields.push_back(Optional(
        Field("Your own E0 values: Zn2+/Zn=-0.76 (empty: the table's)", FieldKind::Plain)));
    s.fields.push_back(Optional(
        Field("Concentrations: Zn2+=0.10M (empty: 1 mol/dm3, standard)", FieldKind::Plain)));
    // The weight table is left unnamed because CellReport takes none; the parameter stays so that
    // the callback has the same signature as the other tasks'.
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable) {
        return CellReport(texts[0], texts[1], texts[2], texts[3], codes);
    };
    return s;
}

TaskScreen ElectrolysisScreen() {
    TaskScreen s;
    s.help = ElectrolysisHelp;
    s.fields.emplace_back("Discharged: Cu2+, Ag+, Cl-, OH-, or the gas H2, O2, Cl2");
    // These three are all optional since the unknown differs from question to question. The form
    // does not check that two are filled; the texts go on as typed.
    s.fields.push_back(
        Optional(Field("Current: 2.00A, 250mA (empty: worked out)", FieldKind::Plain)));
    s.fields.push_back(
        Optional(Field("Time: 30min, 90s, 1.5h (empty: worked out)", FieldKind::Plain)));
    s.fields.push_back(Optional(Field(
        "Mass formed: 1.19g, a gas's volume 0.448dm3 (empty: worked out)", FieldKind::Plain)));
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) {
        return ElectrolysisReport(texts[0], texts[1], texts[2], texts[3], codes, table);
    };
    return s;
}

}  // namespace portalix
