/*
 * Sets up the composition task as one required and two optional fields, with a callback that hands
 * their texts to CompositionReport.
 */
#include "calculator/formula_reports.h"
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"

namespace portalix {

TaskScreen CompositionScreen() {
    TaskScreen s;
    s.help = CompositionHelp;
    s.fields.emplace_back("Formula", FieldKind::Chemistry, kFormulaFieldLimit);
    s.fields.push_back(
        Optional(Field("Sample (optional): 25g, 0.5mol", FieldKind::Plain, kFormulaFieldLimit)));
    s.fields.push_back(Optional(
        Field("Part (optional): H2O in CuSO4.5H2O", FieldKind::Chemistry, kFormulaFieldLimit)));
    // The texts are taken by position, so texts[1] is the sample and texts[2] the part; a field
    // moved above must move here too.
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) {
        return CompositionReport({texts[0], texts[1], texts[2], table}, codes);
    };
    return s;
}

}  // namespace portalix
