/*
 * Builds the form for empirical formulas, whose fields must stay in this order because the report
 * takes texts[0] as the amounts and texts[1] as the molar mass.
 */
#include "calculator/task_screen.h"
#include "calculator/worksheet_reports.h"

namespace portalix {

TaskScreen EmpiricalScreen() {
    TaskScreen s;
    s.fields.emplace_back(
        "Amounts: C=40.00% H=6.71% O=53.29%, Mg=2.40g O=1.60g, or burnt= CO2= H2O=",
        FieldKind::Amounts);
    s.fields.emplace_back("Molar mass (optional): 180.16", FieldKind::Plain);
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes) {
        return EmpiricalReport(texts[0], texts[1], codes);
    };
    return s;
}

}  // namespace portalix
