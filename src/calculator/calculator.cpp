#include "calculator/calculator.h"

#include <optional>

#include "calculator/calculator_screen.h"
#include "calculator/hand_back.h"
#include "calculator/help_texts.h"
#include "calculator/script_cells.h"
#include "calculator/task_form.h"
#include "calculator/task_table.h"
#include "text/colours.h"
#include "toolkit/key_texts.h"
#include "toolkit/mouse_services.h"
#include "toolkit/pop_list.h"
#include "toolkit/prompt_box.h"

namespace portalix {
namespace {

const std::string kFieldKeys =
    "F1 Help   Enter Work it out   Esc Back   \x18\x19 Earlier entries   PgUp PgDn Results";
const std::string kNotesKeys = "Any key or a click Back to the menu";
const std::string kMenuKeys =
    "F1 Help   Enter Choose   Esc Leave   \x18\x19 or a first letter Move";

// The menu's items: the tasks of the table, then these two.
const std::string kNotesItem = "Notes", kLeaveItem = "Leave";

class Calculator {
  public:
    explicit Calculator(Machine& m) : m_(m) {
        for (const CalculatorTask& task : CalculatorTasks()) screens_.push_back(task.screen());
    }

    void run() {
        const ScriptGlyphs glyphs;
        glyphs.load(m_);
        codes_ = CodesOf(glyphs);
        int16_t buttons = 0;
        MouseReset(m_, buttons);
        DrawDesk(m_, kMenuKeys);
        int selection = 1;
        for (;;) {
            const std::optional<size_t> item = choose(selection);
            const size_t tasks = screens_.size();
            if (!item || *item == tasks + 1) {
                if (confirmLeave()) break;
                continue;
            }
            if (*item == tasks)
                notes();
            else
                work(*item);
        }
        m_.resetGlyphs();
        GiveBackUsersScreen(m_);
    }

  private:
    // The main menu over the desk: the item chosen (0 the first), or
    // nothing after Esc.  F1 explains it and brings it back.
    std::optional<size_t> choose(int& selection) {
        std::vector<std::string> names;
        for (const CalculatorTask& task : CalculatorTasks()) names.push_back(task.name);
        names.push_back(kNotesItem);
        names.push_back(kLeaveItem);
        for (;;) {
            PopListRequest menu;
            menu.items = TextArray(1, names);
            menu.itemCount = static_cast<int>(names.size());
            menu.title = "Menu";
            menu.placement = "3:3";
            menu.pageSize = menu.itemCount;
            menu.colours = ListColours();
            menu.selection = selection;
            // Esc as an end key keeps the bar where it was, for when the
            // Leave prompt is answered No.
            menu.endKeys = {keys::Extended(scan::kF1), keys::kEsc};
            DrawKeys(m_, kMenuKeys);
            const PopListResult answer = PopList(m_, std::move(menu)).run();
            if (answer.ended == Ended::Cancelled) return std::nullopt;
            selection = answer.item;
            if (answer.ended == Ended::EndKey) {
                if (answer.endKey == 1) return std::nullopt;
                ShowHelp(m_, "Menu", MenuHelp());
                continue;
            }
            return static_cast<size_t>(answer.item - 1);
        }
    }

    // No is the default: a slip of Enter must not end the work.
    bool confirmLeave() {
        PromptBoxRequest leave;
        leave.lines = {"Leave the calculator?"};
        leave.title = "Leave";
        leave.buttons = {{{"Yes", "Yy"}, {"No", "Nn"}}};
        leave.highlighted = 1;
        leave.colours = SchemePalette(0, kColourNumbers);
        const PromptBoxResult answer = PromptBox(m_, std::move(leave)).run();
        DrawDesk(m_, kMenuKeys);
        return answer.ended == Ended::Chosen && answer.button == 0;
    }

    void work(size_t task) {
        DrawDesk(m_, kFieldKeys);
        TaskScreen& screen = screens_[task];
        Form form;
        form.title = CalculatorTasks()[task].name;
        form.help = &screen.help();
        for (Field& f : screen.fields) form.fields.push_back(&f);
        form.top = kFirstDeskRow;
        form.answer = [&](const std::vector<std::string>& texts) {
            return screen.report(texts, codes_);
        };
        form.followUp = screen.followUp;
        WorkForm(m_, codes_, form);
    }

    void notes() {
        DrawDesk(m_, kNotesKeys);
        ShowHelp(m_, kNotesItem, Notes());
    }

    Machine& m_;
    ScriptCodes codes_;
    std::vector<TaskScreen> screens_;  // one for each task of the table, kept between visits
};

}  // namespace

void RunCalculator(Machine& m) {
    Calculator(m).run();
}

}  // namespace portalix
