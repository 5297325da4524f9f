/*
 * Runs the calculator as a loop of menu, task and menu again, until the user confirms leaving. One
 * Calculator object holds the input fields, so what was typed is still there when a task is opened
 * again. A task hands its fields and a function that makes its report to ask(), which does the
 * editing, moving, paging and error display for the field tasks. Gas conditions come in through a
 * hook that ask() calls between fields, and reach the report through gas_.
 */
#include "calculator/calculator.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "calculator/calculator_screen.h"
#include "calculator/equation_reports.h"
#include "calculator/field.h"
#include "calculator/formula_reports.h"
#include "calculator/hand_back.h"
#include "calculator/help_texts.h"
#include "calculator/script_cells.h"
#include "calculator/task_screen.h"
#include "chem/amount.h"
#include "chem/text_cursor.h"
#include "platform/cp437.h"
#include "text/colours.h"
#include "toolkit/key_texts.h"
#include "toolkit/mouse_services.h"
#include "toolkit/pop_list.h"
#include "toolkit/prompt_box.h"
#include "unicode/utf8.h"

namespace portalix {
namespace {

// \x18 and \x19 are the up and down arrows of the PC character set. The blank after \x19 also ends
// the escape, which would otherwise take in the E of "Earlier" as a hex digit.
const std::string kFieldKeys =
    "F1 Help   Enter Work it out   Esc Back   \x18\x19 Earlier entries   PgUp PgDn Results";
const std::string kNotesKeys = "Any key or a click Back to the menu";
const std::string kMenuKeys =
    "F1 Help   Enter Choose   Esc Leave   \x18\x19 or a first letter Move";

// The calculator's lists: black on cyan, the title white.
Palette ListColours() {
    return PlainPalette({kColourNumbers[0], kColourNumbers[3]},
                        {kColourNumbers[15], kColourNumbers[3]});
}

// The typed cells (PC codes) as the UTF-8 text the engine reads.
std::string Utf8Of(const std::string& cells) {
    std::string out;
    // The unsigned char matters: with a signed one, codes from 128 up would be negative, pass the
    // test as ASCII and never be converted.
    for (unsigned char c : cells) AppendUtf8(out, c < 128 ? c : Cp437ToUnicode(c));
    return out;
}

// One session of the calculator. run() must come first, since it loads the glyphs and fills
// codes_, which the fields and reports use.
class Calculator {
  public:
    explicit Calculator(Machine& m) : m_(m) {}

    void run() {
        const ScriptGlyphs glyphs;
        glyphs.load(m_);
        codes_ = CodesOf(glyphs);
        int16_t buttons = 0;
        MouseReset(m_, buttons);
        DrawDesk(m_, kMenuKeys);
        // Kept outside the loop, so the menu opens again on the task last chosen.
        int selection = 1;
        for (;;) {
            const std::optional<Task> task = choose(selection);
            // Esc in the menu and the Leave item both end up at the same question; answering No
            // returns to the menu.
            if (!task || *task == Task::Leave) {
                if (confirmLeave()) break;
                continue;
            }
            work(*task);
        }
        m_.resetGlyphs();
        GiveBackUsersScreen(m_);
    }

  private:
    // The main menu over the desk; nothing after Esc.  F1 explains it and
    // brings it back.
    std::optional<Task> choose(int& selection) {
        // Items count from 1 and Task values from 0, so TaskNames() must list the names in the
        // order of the enum.
        const auto& names = TaskNames();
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
            // After a task the bottom row still shows that task's keys.
            DrawKeys(m_, kMenuKeys);
            const PopListResult answer = PopList(m_, std::move(menu)).run();
            if (answer.ended == Ended::Cancelled) return std::nullopt;
            if (answer.ended == Ended::EndKey) {
                selection = answer.item;
                // endKey is the place in endKeys, counted from 0: 0 is F1 and 1 is Esc. Changing
                // the order of that list changes this test.
                if (answer.endKey == 1) return std::nullopt;
                // The help text of Task::Leave serves as the help for the whole menu.
                ShowHelp(m_, "Menu", HelpFor(Task::Leave));
                continue;
            }
            selection = answer.item;
            return static_cast<Task>(answer.item - 1);
        }
    }

    // True only for the Yes button; a prompt ended in some other way counts as No. The desk is
    // redrawn in either case.
    bool confirmLeave() {
        PromptBoxRequest leave;
        leave.lines = {"Leave the calculator?"};
        leave.title = "Leave";
        leave.buttons = {{{"Yes", "Yy"}, {"No", "Nn"}}};
        leave.colours = SchemePalette(0, kColourNumbers);
        const PromptBoxResult answer = PromptBox(m_, std::move(leave)).run();
        DrawDesk(m_, kMenuKeys);
        return answer.ended == Ended::Chosen && answer.button == 0;
    }

    // Clears the desk and runs one task to its end. The report functions read the fields when they
    // are called, not here, so each Enter on the last field works with the text as it then stands.
    void work(Task task) {
        DrawDesk(m_, task == Task::Notes ? kNotesKeys : kFieldKeys);
        switch (task) {
            case Task::Mass:
                ask(task, {&formula_}, [&] { return MassReport(text(formula_), codes_); });
                break;
            case Task::Composition:
                ask(task, {&compound_, &sample_, &part_}, [&] {
                    return CompositionReport({text(compound_), text(sample_), text(part_)}, codes_);
                });
                break;
            case Task::Balance:
                ask(task, {&equation_}, [&] { return BalanceReport(text(equation_), codes_); });
                break;
            case Task::Volumes:
                ask(task, {&volume_}, [&] { return VolumeReport(text(volume_), codes_); });
                break;
            case Task::React:
            case Task::Yield:
                experiment(task);
                break;
            case Task::Empirical:
            case Task::Solutions:
            case Task::Gases:
            case Task::Oxidation:
                // at() throws for a task that has no entry in screens_, so a new case here needs
                // one there too.
                screen(task, screens_.at(task));
                break;
            case Task::Notes:
                notes();
                break;
            case Task::Leave:
                break;
        }
    }

    static std::string text(const Field& f) { return Utf8Of(f.text); }

    // Runs a task whose fields and report come from a TaskScreen. ask() gets pointers into
    // s.fields, so that vector must not grow or shrink while it runs.
    void screen(Task task, TaskScreen& s) {
        std::vector<Field*> fields;
        for (Field& f : s.fields) fields.push_back(&f);
        ask(task, fields, [&] {
            std::vector<std::string> texts;
            for (const Field& f : s.fields) texts.push_back(text(f));
            return s.report(texts, codes_);
        });
    }

    // Fields one after another; the report after the last, or the error
    // window and back to the faulty field.  Esc goes back a field, and from
    // the first to the menu; Tab and Shift+Tab, or a click, move between
    // the fields without working anything out.  `between` may stop the way
    // on (false) after a field, as the gas conditions do; it may use the
    // desk from the row it is given.
    template <class MakeReport>
    void ask(Task task, std::vector<Field*> fields, MakeReport makeReport,
             const std::function<bool(size_t, int)>& between = {}) {
        for (size_t k = 0; k < fields.size(); ++k) {
            // A field takes three rows with its frame: three fields start at rows 2, 5 and 8, and
            // the results at row 11.
            fields[k]->frameTop = 2 + 3 * static_cast<int>(k);
            DrawField(m_, *fields[k], codes_);
        }
        const int resultsTop = 2 + 3 * static_cast<int>(fields.size());
        size_t k = 0;
        FieldEdit edit;
        // Makes `field` the current one, with the cursor at `at` or else after its text. The fresh
        // FieldEdit drops an old click and replaceOnType, which would otherwise carry over into
        // the new field.
        const auto moveTo = [&](size_t field, std::optional<size_t> at = std::nullopt) {
            k = field;
            edit = FieldEdit{};
            edit.cursor = at ? *at : fields[k]->text.size();
        };
        moveTo(0);
        std::optional<Report> shownReport;  // the results on screen, to page through
        int firstLine = 0;
        for (;;) {
            const FieldEnd end = EditField(m_, *fields[k], codes_, edit);
            if (end == FieldEnd::Help) {
                ShowHelp(m_, TaskNames()[static_cast<size_t>(task)], HelpFor(task));
                continue;
            }
            if (end == FieldEnd::PageUp || end == FieldEnd::PageDown) {
                // The text rows of the results window, less the one DrawReport keeps for its count
                // of hidden lines: with one field the results start at row 5 and a page is 17
                // lines. DrawReport returns the first line after clamping, so paging past an end
                // does not add up.
                const int page = 24 - resultsTop - 2;
                if (shownReport)
                    firstLine = DrawReport(m_, *shownReport, resultsTop,
                                           firstLine + (end == FieldEnd::PageUp ? -page : page));
                continue;
            }
            if (end == FieldEnd::Refused) {
                // The error window covers the results, so there is nothing left to page through.
                // Column 0 means no mark under the text.
                shownReport.reset();
                DrawError(m_, ShownCells(*fields[k], codes_), {TooLongMessage(*fields[k]), 0},
                          resultsTop);
                continue;
            }
            if (end == FieldEnd::Next || end == FieldEnd::Previous) {
                const size_t n = fields.size();
                // Wraps round at both ends. Adding n first keeps the unsigned k - 1 from going
                // below zero: with three fields, Previous from 0 gives (0 + 3 - 1) % 3 = 2.
                moveTo(end == FieldEnd::Next ? (k + 1) % n : (k + n - 1) % n);
                continue;
            }
            if (end == FieldEnd::Clicked) {
                // Into the field clicked, where it was clicked; a click on
                // the results or the desk leaves the editing where it was.
                for (size_t j = 0; j < fields.size(); ++j)
                    if (auto at = PositionAt(*fields[j], edit.clickRow, edit.clickColumn))
                        moveTo(j, at);
                continue;
            }
            if (end == FieldEnd::Cancelled) {
                if (k == 0) return;
                moveTo(k - 1);
                continue;
            }
            // Runs after Enter on a field, the last one included, and so before the report is
            // made.
            if (between) {
                const bool goOn = between(k, resultsTop);
                // What `between` showed may have covered fields and results.
                for (Field* f : fields) DrawField(m_, *f, codes_);
                ClearDesk(m_, resultsTop, 24);
                shownReport.reset();
                if (!goOn) {
                    moveTo(k);
                    continue;
                }
            }
            if (k + 1 < fields.size()) {
                moveTo(k + 1);
                continue;
            }
            // Reached only by Enter on the last field; Enter on an earlier one just moves on.
            Report report = makeReport();
            shownReport.reset();
            if (report.error) {
                // k is the last field here, so an errorField beyond it falls back to the last one
                // instead of indexing outside the vector.
                const size_t faulty = std::min(static_cast<size_t>(report.errorField), k);
                DrawError(m_, ShownCells(*fields[faulty], codes_), *report.error, resultsTop);
                // Columns count from 1 and the cursor from 0: an error at column 4 puts the cursor
                // at 3. Without a column it goes after the text.
                moveTo(faulty, report.error->column > 0
                                   ? std::optional<size_t>(report.error->column - 1)
                                   : std::nullopt);
                continue;
            }
            ClearDesk(m_, resultsTop, 24);
            firstLine = DrawReport(m_, report, resultsTop);
            // Moved only after drawing, as the move empties report.
            shownReport = std::move(report);
            // As on a hand calculator: the next character typed starts a new
            // entry, a movement key first keeps this one for editing.
            moveTo(k);
            // Must follow moveTo, which resets this flag.
            edit.replaceOnType = true;
        }
    }

    // React and Yield share the equation and amounts fields, so an experiment typed for one is
    // there for the other. Yield adds the amount obtained.
    void experiment(Task task) {
        std::vector<Field*> fields{&reaction_, &amounts_};
        if (task == Task::Yield) fields.push_back(&actual_);
        // After the amounts, the conditions for gas volumes when the
        // equation has a gas.
        auto between = [&](size_t k, int top) {
            // Field 1 is the amounts; the other fields go straight on.
            if (k != 1) return true;
            // Dropped before the test for a gas: otherwise an equation without one would go on
            // with the conditions chosen for an earlier equation.
            gas_.reset();
            if (!HasGas(text(reaction_))) return true;
            return chooseGas(top);
        };
        ask(
            task, fields,
            [&] {
                // React passes an empty text for the amount obtained, since actual_ may still hold
                // an entry from Yield.
                return ExperimentReport({text(reaction_), text(amounts_),
                                         task == Task::Yield ? text(actual_) : "", gas_},
                                        codes_);
            },
            between);
    }

    // The conditions for gas volumes, asked below the fields from row `top`.
    bool chooseGas(int top) {
        // Each item with what it answers.
        enum class Answer { Rtp, Stp, Given, None };
        // Text and meaning stay side by side, so the items can be reordered without touching the
        // code that reads the answer.
        struct Option {
            std::string item;
            Answer answer;
        };
        static const std::array<Option, 4> options{{{"RTP  (24.0 dm3/mol)", Answer::Rtp},
                                                    {"STP  (22.4 dm3/mol)", Answer::Stp},
                                                    {"Temperature and pressure", Answer::Given},
                                                    {"No gas volumes", Answer::None}}};
        PopListRequest list;
        for (const Option& o : options) list.items.texts.push_back(o.item);
        list.items.lowerBound = 1;
        list.itemCount = list.pageSize = static_cast<int>(options.size());
        list.title = "Gas volumes at";
        // Placement is "row:column"; for React, with two fields, this is "8:3".
        list.placement = std::to_string(top) + ":3";
        list.colours = ListColours();
        const PopListResult chosen = PopList(m_, std::move(list)).run();
        // Before the test below, so the list is wiped when it is cancelled too.
        ClearDesk(m_, top, 24);
        // False keeps ask() on the amounts field.
        if (chosen.ended != Ended::Chosen) return false;
        // The list counts from 1, so item 1 is options[0].
        const Answer answer = options[static_cast<size_t>(chosen.item - 1)].answer;
        chem::GasConditions c;
        if (answer == Answer::Rtp) c.kind = chem::GasConditions::Kind::Rtp;
        if (answer == Answer::Stp) c.kind = chem::GasConditions::Kind::Stp;
        // Goes on with gas_ still empty, as experiment() left it.
        if (answer == Answer::None) return true;
        if (answer == Answer::Given) {
            conditions_.frameTop = top;
            // Asks until the conditions can be read or Esc gives up. Each pass puts the cursor
            // back at the end of the text, and errors go three rows down, just below the field's
            // frame.
            for (;;) {
                size_t cursor = conditions_.text.size();
                const FieldEnd end = EditField(m_, conditions_, codes_, cursor);
                if (end == FieldEnd::Cancelled) return false;
                if (end == FieldEnd::Help) {
                    ShowHelp(m_, "Gas volumes at", GasConditionsHelp());
                    continue;
                }
                if (end == FieldEnd::Refused)
                    DrawError(m_, ShownCells(conditions_, codes_), {TooLongMessage(conditions_), 0},
                              top + 3);
                // A refused key also comes through here, after its message, and the field is
                // edited again.
                if (end != FieldEnd::Accepted) continue;  // no results to page through yet
                auto parsed = chem::ParseGasConditions(text(conditions_));
                if (parsed) {
                    c = *parsed;
                    break;
                }
                DrawError(m_, ShownCells(conditions_, codes_), parsed.error(), top + 3);
            }
        }
        // Set only once the conditions are complete, so backing out leaves gas_ empty.
        gas_ = c;
        return true;
    }

    // ShowHelp itself waits for a key or click and puts back what it covered, so no loop is
    // needed.
    void notes() { ShowHelp(m_, "Notes", Notes()); }

    Machine& m_;
    ScriptCodes codes_;
    // These live as long as the Calculator, which is how entries outlast a return to the menu.
    Field formula_{"Formula or equation"},
        compound_{"Formula", FieldKind::Chemistry, kFormulaFieldLimit},
        sample_{"Sample (optional): 25g, 0.5mol", FieldKind::Plain, kFormulaFieldLimit},
        part_{"Part (optional): H2O in CuSO4.5H2O", FieldKind::Chemistry, kFormulaFieldLimit},
        equation_{"Equation"},
        volume_{"Formula = amount: CO2=1.2dm3@RTP, NaOH=25.0cm3@0.100M", FieldKind::Amounts},
        reaction_{"Equation"}, amounts_{"Amounts: H2=4.0g O2=2mol ...", FieldKind::Amounts},
        actual_{"Product obtained: CaO=5.0g", FieldKind::Amounts},
        conditions_{"Temperature, pressure: 25C,100kPa", FieldKind::Plain, kFormulaFieldLimit};
    // Empty means no gas volumes in the report.
    std::optional<chem::GasConditions> gas_;
    // The tasks that bring their own fields and report function; work() looks them up here.
    std::map<Task, TaskScreen> screens_{{Task::Empirical, EmpiricalScreen()},
                                        {Task::Solutions, SolutionScreen()},
                                        {Task::Gases, GasScreen()},
                                        {Task::Oxidation, OxidationScreen()}};
};

}  // namespace

// A new Calculator for each run, so nothing typed in an earlier run is kept in its fields.
void RunCalculator(Machine& m) {
    Calculator(m).run();
}

}  // namespace portalix
