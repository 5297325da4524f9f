/*
 * Describes the titration screen: four fields, the last two optional, whose texts go to
 * TitrationReport. No follow-up is set, so the report is made straight from the fields.
 */
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"
#include "calculator/titration_report.h"

namespace portalix {

TaskScreen TitrationScreen() {
    TaskScreen s;
    s.help = TitrationHelp;
    s.fields.emplace_back("Equation: H2SO4 + 2NaOH -> Na2SO4 + 2H2O", FieldKind::Chemistry);
    s.fields.emplace_back("Titrant, analyte (? unknown): H2SO4=21.35cm3@0.100M NaOH=25.0cm3@?",
                          FieldKind::Amounts);
    s.fields.push_back(
        Optional(Field("Sample, for its purity (optional): CaCO3=1.00g", FieldKind::Amounts)));
    s.fields.push_back(
        Optional(Field("Back titration of the excess (optional): HCl + NaOH -> NaCl + H2O",
                       FieldKind::Chemistry)));
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) {
        // The indexes are the order in which the fields were added above; a field put between them
        // shifts those after it, here and in the call.
        return TitrationReport(texts[0], texts[1], texts[2], texts[3], codes, table);
    };
    return s;
}

}  // namespace portalix
