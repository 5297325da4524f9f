/*
 * Sets up the balancing task with a single equation field, read as texts[0], and a report that
 * ignores the weight table.
 */
#include "calculator/equation_reports.h"
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"

namespace portalix {

TaskScreen BalanceScreen() {
    TaskScreen s;
    s.help = BalanceHelp;
    s.fields.emplace_back("Equation");
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable) { return BalanceReport(texts[0], codes); };
    return s;
}

}  // namespace portalix
