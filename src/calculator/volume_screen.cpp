/*
 * Describes a screen with a single field of amounts and no follow-up question; the field's text
 * goes to VolumeReport with the chosen table of weights.
 */
#include "calculator/equation_reports.h"
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"

namespace portalix {

TaskScreen VolumeScreen() {
    TaskScreen s;
    s.help = VolumeHelp;
    s.fields.emplace_back("Formula = amount: CO2=1.2dm3@RTP, NaOH=25.0cm3@0.100M",
                          FieldKind::Amounts);
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) { return VolumeReport(texts[0], codes, table); };
    return s;
}

}  // namespace portalix
