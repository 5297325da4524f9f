/*
 * Sets up a task with one field for a formula or an equation alike, since MassReport tells the two
 * apart from the text.
 */
#include "calculator/formula_reports.h"
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"

namespace portalix {

TaskScreen MassScreen() {
    TaskScreen s;
    s.help = MassHelp;
    s.fields.emplace_back("Formula or equation");
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) { return MassReport(texts[0], codes, table); };
    return s;
}

}  // namespace portalix
