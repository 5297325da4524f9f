/*
 * Sets up one two-field screen for both making a solution and diluting a stock; SolutionReport
 * tells them apart by the first text.
 */
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"
#include "calculator/worksheet_reports.h"

namespace portalix {

TaskScreen SolutionScreen() {
    TaskScreen s;
    s.help = SolutionHelp;
    s.fields.emplace_back("Solute and amount: NaCl=5.85g, or a stock to dilute: 25.0cm3@2.00M",
                          FieldKind::Amounts);
    s.fields.emplace_back("Volume of solution: 250cm3, or the concentration wanted: 0.100M",
                          FieldKind::Plain);
    // The texts are taken by position, so reordering the fields above means reordering these
    // arguments.
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) {
        return SolutionReport(texts[0], texts[1], codes, table);
    };
    return s;
}

}  // namespace portalix
