#include "calculator/calculator.h"

#include <algorithm>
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

const std::string kNotesKeys = "Any key or a click Back to the menu";

// The menu's frame: its title's row and its first column; a group's list
// opens with its title's row that of the group's item.
constexpr int kMenuRow = 3, kMenuColumn = 3;

// The menu's items after the table's.
const std::string kNotesItem = "Notes", kLeaveItem = "Leave";

// An item of the menu: a task, a group of them, the notes or Leave.
struct MenuItem {
    enum class Kind { Task, Group, Notes, Leave } kind;
    size_t index = 0;  // Task: among all tasks; Group: among the menu's groups
};

class Calculator {
  public:
    Calculator(Machine& m, const std::vector<TaskGroup>& menu) : m_(m), menu_(menu) {
        for (const TaskGroup& group : menu_) {
            firstTask_.push_back(screens_.size());
            for (const CalculatorTask& task : group.tasks) {
                tasks_.push_back(&task);
                screens_.push_back(task.screen());
            }
        }
        for (size_t g = 0; g < menu_.size(); ++g) {
            if (!menu_[g].name.empty()) {
                items_.push_back({MenuItem::Kind::Group, g});
                continue;
            }
            for (size_t k = 0; k < menu_[g].tasks.size(); ++k)
                items_.push_back({MenuItem::Kind::Task, firstTask_[g] + k});
        }
        items_.push_back({MenuItem::Kind::Notes});
        items_.push_back({MenuItem::Kind::Leave});
        groupSelection_.assign(menu_.size(), 1);
    }

    void run() {
        const ScriptGlyphs glyphs;
        glyphs.load(m_);
        codes_ = CodesOf(glyphs, m_.showsUserGlyphs());
        int16_t buttons = 0;
        MouseReset(m_, buttons);
        DrawDesk(m_, menuKeys());
        int selection = 1;
        for (;;) {
            const std::optional<MenuItem> item = choose(selection);
            if (!item || item->kind == MenuItem::Kind::Leave) {
                if (confirmLeave()) break;
                continue;
            }
            if (item->kind == MenuItem::Kind::Notes)
                notes();
            else
                work(item->index);
        }
        m_.resetGlyphs();
        GiveBackUsersScreen(m_);
    }

  private:
    // The menu's status line, with the table of atomic weights in use.
    std::string menuKeys() const {
        return std::string("F1 or ? Help   Enter Choose   Esc Leave   \x18\x19 Move   F5 Table: ") +
               (table_ == chem::WeightTable::School ? "school" : "standard");
    }

    std::string nameOf(const MenuItem& item) const {
        switch (item.kind) {
            case MenuItem::Kind::Task:
                return tasks_[item.index]->name;
            case MenuItem::Kind::Group:
                return menu_[item.index].name;
            case MenuItem::Kind::Notes:
                return kNotesItem;
            case MenuItem::Kind::Leave:
                break;
        }
        return kLeaveItem;
    }

    // A list of the menu over the desk: the item chosen (1 the first), or 0
    // after Esc.  F1 shows `help` and brings it back.
    int list(const std::string& title, const std::vector<std::string>& names, int& selection,
             const Placement& placement, const std::vector<std::string>& help) {
        for (;;) {
            PopListRequest menu;
            menu.items = TextArray(1, names);
            menu.itemCount = static_cast<int>(names.size());
            menu.title = title;
            menu.placement = placement;
            menu.pageSize = menu.itemCount;
            menu.colours = ListColours();
            menu.selection = selection;
            // Esc as an end key keeps the bar where it was, for when the
            // Leave prompt is answered No.
            menu.endKeys = {keys::Extended(scan::kF1), keys::kEsc, "?", keys::Extended(scan::kF5)};
            DrawKeys(m_, menuKeys());
            const PopListResult answer = PopList(m_, std::move(menu)).run();
            if (answer.ended == Ended::Cancelled) return 0;
            selection = answer.item;
            if (answer.ended == Ended::EndKey) {
                if (answer.endKey == 1) return 0;
                if (answer.endKey == 3) {
                    // The other table, for the answers from now on.
                    table_ = table_ == chem::WeightTable::School ? chem::WeightTable::Standard
                                                                 : chem::WeightTable::School;
                    continue;
                }
                ShowHelp(m_, title, help);
                continue;
            }
            return answer.item;
        }
    }

    // The main menu, and a group's list from it: the item chosen, or
    // nothing after Esc on the menu.
    std::optional<MenuItem> choose(int& selection) {
        std::vector<std::string> names, abouts;
        for (const MenuItem& item : items_) {
            names.push_back(nameOf(item));
            if (item.kind == MenuItem::Kind::Task) abouts.push_back(tasks_[item.index]->about);
            if (item.kind == MenuItem::Kind::Group) abouts.push_back(menu_[item.index].about);
        }
        for (;;) {
            const int chosen = list("Menu", names, selection, Placement::At(kMenuRow, kMenuColumn),
                                    MenuHelp(abouts));
            if (chosen == 0) return std::nullopt;
            const MenuItem& item = items_[static_cast<size_t>(chosen - 1)];
            if (item.kind != MenuItem::Kind::Group) return item;
            // Beside the menu, the group's own list; Esc back to the menu.
            const TaskGroup& group = menu_[item.index];
            std::vector<std::string> tasks, lines;
            for (const CalculatorTask& task : group.tasks) {
                tasks.push_back(task.name);
                lines.push_back(task.about);
            }
            // Its top beside the group's item, clear of the menu's frame,
            // within the page.
            const auto widest = [](const std::vector<std::string>& texts) {
                size_t width = 0;
                for (const std::string& t : texts) width = std::max(width, t.size());
                return static_cast<int>(width);
            };
            const int column =
                std::min(kMenuColumn + widest(names) + 3, pc::kColumns - widest(tasks) - 2);
            const int task = list(group.name, tasks, groupSelection_[item.index],
                                  Placement::At(kMenuRow + chosen, column), MenuHelp(lines));
            DrawDesk(m_, menuKeys());
            if (task > 0)
                return MenuItem{MenuItem::Kind::Task,
                                firstTask_[item.index] + static_cast<size_t>(task - 1)};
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
        DrawDesk(m_, menuKeys());
        return answer.ended == Ended::Chosen && answer.button == 0;
    }

    void work(size_t task) {
        DrawDesk(m_, FormKeys(m_.mouseReporting()));
        TaskScreen& screen = screens_[task];
        Form form;
        form.title = tasks_[task]->name;
        form.help = &screen.help();
        for (Field& f : screen.fields) form.fields.push_back(&f);
        form.top = kFirstDeskRow;
        form.answer = [&](const std::vector<std::string>& texts) {
            return screen.report(texts, codes_, table_);
        };
        form.followUp = screen.followUp;
        WorkForm(m_, codes_, form);
    }

    void notes() {
        DrawDesk(m_, kNotesKeys);
        ShowHelp(m_, kNotesItem, Notes());
    }

    Machine& m_;
    const std::vector<TaskGroup>& menu_;
    std::vector<const CalculatorTask*> tasks_;  // every task, group after group
    std::vector<TaskScreen> screens_;           // one for each task, kept between visits
    std::vector<size_t> firstTask_;             // of each group, among them
    std::vector<MenuItem> items_;               // on the menu, in order
    std::vector<int> groupSelection_;           // the bar in each group's list
    ScriptCodes codes_;
    chem::WeightTable table_ = chem::WeightTable::Standard;  // F5 on the menu
};

}  // namespace

void RunCalculator(Machine& m) {
    RunCalculator(m, CalculatorMenu());
}

void RunCalculator(Machine& m, const std::vector<TaskGroup>& menu) {
    Calculator(m, menu).run();
}

}  // namespace portalix
