// The conditions for the gas volumes of a reacting screen: from a list, or
// a temperature and pressure typed in a form of one field below it.
#include <array>
#include <memory>

#include "calculator/calculator_screen.h"
#include "calculator/equation_reports.h"
#include "calculator/help_texts.h"
#include "calculator/task_form.h"
#include "calculator/task_screen.h"
#include "chem/amount.h"
#include "toolkit/pop_list.h"

namespace portalix {
namespace {

// Keeps the field for typed conditions as a member, so the same Field object serves each time the
// form is opened.
class GasConditionsList {
  public:
    // An empty string is an answer, meaning no gas volumes: the equation in texts[0] has no gas,
    // or the user chose none. Leaving the list or the form gives nullopt instead, so callers must
    // keep the two apart.
    std::optional<std::string> ask(Machine& m, const std::vector<std::string>& texts, int top,
                                   const ScriptCodes& codes) {
        if (texts.empty() || !HasGas(texts[0])) return "";
        // Each item with what it answers: the conditions' text, empty for
        // none, or the field's.
        struct Option {
            const char* item;
            const char* text;
        };
        // A null text marks the option that opens the form. The last option's text is empty but
        // not null, which is why the test further down is on the pointer and not on the length.
        static const std::array<Option, 4> options{{{"RTP  (24.0 dm3/mol)", "RTP"},
                                                    {"STP  (273.15 K, 1 atm: 22.4 dm3/mol)", "STP"},
                                                    {"Temperature and pressure", nullptr},
                                                    {"No gas volumes", ""}}};
        PopListRequest list;
        for (const Option& o : options) list.items.texts.push_back(o.item);
        // Items count from 1, so the first choice, RTP, comes back as 1 and is options[0].
        list.items.lowerBound = 1;
        list.itemCount = list.pageSize = static_cast<int>(options.size());
        list.title = "Gas volumes at";
        list.placement = Placement::At(top, 3);
        list.colours = ListColours();
        const PopListResult chosen = PopList(m, std::move(list)).run();
        // Done before the result is looked at, so the list is wiped from the desk whether
        // something was chosen or not.
        ClearDesk(m, top, kLastDeskRow);
        if (chosen.ended != Ended::Chosen) return std::nullopt;
        const Option& o = options[static_cast<size_t>(chosen.item - 1)];
        if (o.text) return o.text;
        Form form;
        form.title = "Gas volumes at";
        form.help = &GasConditionsHelp();
        form.fields = {&conditions_};
        form.top = top;
        form.endsOnAnswer = true;
        // Only checks that the conditions can be read: an error keeps its message, and success
        // needs no text because the form ends on an answer. What ask returns is the text as typed.
        form.answer = [](const std::vector<std::string>& typed) {
            auto read = chem::ParseGasConditions(typed[0]);
            return read ? Report{} : Report::Failed(read.error());
        };
        const auto typed = WorkForm(m, codes, form);
        if (!typed) return std::nullopt;
        return typed->front();
    }

  private:
    Field conditions_{"Temperature, pressure: 25C,100kPa", FieldKind::Plain, kFormulaFieldLimit};
};

}  // namespace

FollowUp GasConditionsFollowUp() {
    // Shared, so that copies of the returned function work on one list and its field, which live
    // as long as the last copy.
    auto list = std::make_shared<GasConditionsList>();
    return [list](Machine& m, const std::vector<std::string>& texts, int top,
                  const ScriptCodes& codes) { return list->ask(m, texts, top, codes); };
}

}  // namespace portalix
