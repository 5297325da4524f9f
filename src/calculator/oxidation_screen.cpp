/*
 * Sets up a one-field screen whose report callback hands that field's text to OxidationReport; the
 * weight table goes unnamed because it is not passed on.
 */
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"
#include "calculator/worksheet_reports.h"

namespace portalix {

TaskScreen OxidationScreen() {
    TaskScreen s;
    s.help = OxidationHelp;
    s.fields.emplace_back("Formula or equation: KMnO4, or Fe2O3 + 3CO -> 2Fe + 3CO2");
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable) { return OxidationReport(texts[0], codes); };
    return s;
}

}  // namespace portalix
