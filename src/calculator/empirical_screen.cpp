/*
 * Sets up the empirical formula task with one field of amounts, which also takes the heating and
 * combustion forms, and an optional molar mass.
 */
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"
#include "calculator/worksheet_reports.h"

namespace portalix {

TaskScreen EmpiricalScreen() {
    TaskScreen s;
    s.help = EmpiricalHelp;
    s.fields.emplace_back("Amounts: C=40.00% H=6.71% O=53.29%, Mg=2.40g O=1.60g, burnt= CO2= H2O=",
                          FieldKind::Amounts);
    s.fields.push_back(Optional(Field("Molar mass (optional): 180.16", FieldKind::Plain)));
    // Which form was typed is settled in EmpiricalReport, so both texts go on unexamined.
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) {
        return EmpiricalReport(texts[0], texts[1], codes, table);
    };
    return s;
}

}  // namespace portalix
