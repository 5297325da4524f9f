/*
 * Sets up the gas task with three fields, of which only the amount is required, and a report
 * function that passes their texts to GasReport.
 */
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"
#include "calculator/worksheet_reports.h"

namespace portalix {

TaskScreen GasScreen() {
    TaskScreen s;
    s.help = GasHelp;
    s.fields.emplace_back("Amount of gas: 1.00mol, CO2=4.40g, CO2=2.40dm3", FieldKind::Amounts);
    s.fields.push_back(Optional(Field(
        "At: RTP, STP, or a temperature and pressure: 25C,100kPa (empty: RTP)", FieldKind::Plain)));
    s.fields.push_back(Optional(Field(
        "Volume of a mass of gas, for its molar mass (optional): 0.250dm3", FieldKind::Plain)));
    // The indices follow the order in which the fields were added above, so moving or inserting
    // one means changing them here.
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) {
        return GasReport(texts[0], texts[1], texts[2], codes, table);
    };
    return s;
}

}  // namespace portalix
