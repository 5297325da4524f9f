// The two screens of an experiment's reacting quantities: the amounts
// alone, or with the product obtained for its yield.  Both ask the gas
// conditions after the fields when the equation has a gas, their text
// following the fields' (empty for none).
#include "calculator/equation_reports.h"
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"

namespace portalix {

TaskScreen ReactScreen() {
    TaskScreen s;
    s.help = ReactHelp;
    s.fields.emplace_back("Equation");
    s.fields.emplace_back("Amounts: H2=4.0g O2=2mol ...", FieldKind::Amounts);
    s.followUp = GasConditionsFollowUp();
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) {
        return ExperimentReport({texts[0], texts[1], "", texts[2], table}, codes);
    };
    return s;
}

TaskScreen YieldScreen() {
    TaskScreen s;
    s.help = YieldHelp;
    s.fields.emplace_back("Equation");
    s.fields.push_back(Optional(Field(
        "Amounts (optional, empty for the atom economy alone): CaCO3=10.0g", FieldKind::Amounts)));
    s.fields.emplace_back("Product obtained: CaO=5.0g", FieldKind::Amounts);
    s.followUp = GasConditionsFollowUp();
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable table) {
        return ExperimentReport({texts[0], texts[1], texts[2], texts[3], table}, codes);
    };
    return s;
}

}  // namespace portalix
