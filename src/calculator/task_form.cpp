#include "calculator/task_form.h"

#include <algorithm>

#include "calculator/answer_keeping.h"
#include "calculator/calculator_screen.h"
#include "chem/field_words.h"
#include "platform/cp437.h"
#include "text/page_segment.h"

namespace portalix {
namespace {

// The fields that must be filled and are not, by name.
std::vector<std::string> StillNeeded(const std::vector<Field*>& fields) {
    std::vector<std::string> names;
    for (const Field* f : fields)
        if (!f->optional && !chem::Filled(f->text)) names.push_back(FieldName(*f));
    return names;
}

Report NeededNote(const std::vector<std::string>& names) {
    std::string list;
    for (size_t k = 0; k < names.size(); ++k)
        list += (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
    Report r;
    r.title = "Still needed";
    r.add(PcText(list + (names.size() == 1 ? " is" : " are") +
                 " needed to work it out: type it, then Enter."));
    return r;
}

class FormRun {
  public:
    FormRun(Machine& m, const ScriptCodes& codes, Form& form)
        : m_(m), codes_(codes), form_(form), fields_(form.fields) {}

    std::optional<std::vector<std::string>> run() {
        for (size_t k = 0; k < fields_.size(); ++k) {
            fields_[k]->frameTop = form_.top + kFieldRows * static_cast<int>(k);
            DrawField(m_, *fields_[k], codes_);
        }
        resultsTop_ = ResultsTop(form_);
        moveTo(0);
        // Coming back, the entries of the last question are kept as answered.
        edit_.replaceOnType = chem::Filled(fields_[0]->text);
        for (;;) {
            const FieldEnd end = EditField(m_, *fields_[k_], codes_, edit_);
            if (end == FieldEnd::Save || end == FieldEnd::Copy || end == FieldEnd::Mouse) {
                keep(end);
                continue;
            }
            if (said_) {
                DrawKeys(m_, FormKeys(m_.mouseReporting()));
                said_ = false;
            }
            switch (end) {
                case FieldEnd::Help:
                    if (form_.help) ShowHelp(m_, form_.title, *form_.help);
                    break;
                case FieldEnd::PageUp:
                case FieldEnd::PageDown:
                    page(end == FieldEnd::PageUp ? -1 : 1);
                    break;
                case FieldEnd::Refused:
                    forgetAnswer();
                    DrawError(m_, ShownCells(*fields_[k_], codes_),
                              {TooLongMessage(*fields_[k_]), 0}, resultsTop_);
                    break;
                case FieldEnd::Next:
                case FieldEnd::Previous: {
                    const size_t n = fields_.size();
                    moveTo(end == FieldEnd::Next ? (k_ + 1) % n : (k_ + n - 1) % n);
                    break;
                }
                case FieldEnd::Clicked:
                    // Into the field clicked, where it was clicked; a click
                    // on the results or the desk leaves the editing there.
                    for (size_t j = 0; j < fields_.size(); ++j)
                        if (auto at = PositionAt(*fields_[j], edit_.clickRow, edit_.clickColumn))
                            moveTo(j, at, false);
                    break;
                case FieldEnd::Cancelled:
                    if (answered_ || k_ == 0) return std::nullopt;
                    moveTo(k_ - 1);
                    break;
                case FieldEnd::Accepted:
                    if (auto texts = accepted()) return texts;
                    break;
                default:
                    break;
            }
        }
    }

  private:
    // Enter: the answer, or the way to what it still needs.  The texts once
    // a form that ends on its answer has one.
    std::optional<std::vector<std::string>> accepted() {
        const std::vector<std::string> needed = StillNeeded(fields_);
        if (!needed.empty()) {
            forgetAnswer();
            ClearDesk(m_, resultsTop_, kLastDeskRow);
            DrawReport(m_, NeededNote(needed), resultsTop_);
            moveTo((k_ + 1) % fields_.size());
            return std::nullopt;
        }
        std::vector<std::string> texts;
        for (const Field* f : fields_)
            texts.push_back(Cp437TextToUtf8(f->text));  // as the engine reads it
        if (form_.followUp) {
            const std::optional<std::string> more = form_.followUp(m_, texts, resultsTop_, codes_);
            // What it showed may have covered fields and results.
            for (Field* f : fields_) DrawField(m_, *f, codes_);
            ClearDesk(m_, resultsTop_, kLastDeskRow);
            forgetAnswer();
            if (!more) {
                moveTo(k_);
                return std::nullopt;
            }
            texts.push_back(*more);
        }
        Report report = form_.answer(texts);
        if (MonochromeEquipment(m_)) DescribeMarksWithoutColour(report);
        forgetAnswer();
        if (report.error) {
            const size_t faulty =
                std::min(static_cast<size_t>(report.errorField), fields_.size() - 1);
            DrawError(m_, ShownCells(*fields_[faulty], codes_), *report.error, resultsTop_);
            moveTo(faulty,
                   report.error->column > 0 ? std::optional<size_t>(report.error->column - 1)
                                            : std::nullopt,
                   false);
            return std::nullopt;
        }
        if (form_.endsOnAnswer) return texts;
        ClearDesk(m_, resultsTop_, kLastDeskRow);
        firstLine_ = DrawReport(m_, report, resultsTop_);
        shown_ = std::move(report);
        questions_.clear();
        for (size_t j = 0; j < texts.size(); ++j)
            questions_.push_back((j < fields_.size() ? FieldName(*fields_[j]) : "Then") + ": " +
                                 texts[j]);
        answered_ = true;
        moveTo(k_);
        return std::nullopt;
    }

    // To field `field`, the insertion point at `at` or its end.  An
    // answered entry is replaced by what is typed next, unless the move was
    // made to edit it (a click, a fault).
    void moveTo(size_t field, std::optional<size_t> at = std::nullopt, bool keepAnswered = true) {
        k_ = field;
        edit_ = FieldEdit{};
        edit_.cursor = at ? *at : fields_[k_]->text.size();
        edit_.replaceOnType = keepAnswered && answered_;
    }

    // Save, Copy or Mouse, said in the status line until the next key
    // that ends the editing.
    void keep(FieldEnd end) {
        std::string said;
        if (end == FieldEnd::Mouse)
            said = ToggleMouse(m_);
        else if (!shown_)
            said = "No answer to keep yet: Enter works one out";
        else {
            const std::string text = AnswerText(form_.title, questions_, *shown_, codes_);
            said = end == FieldEnd::Save ? SaveAnswer(m_, text) : CopyAnswer(m_, text);
        }
        DrawKeys(m_, said);
        said_ = true;
    }

    void forgetAnswer() {
        shown_.reset();
        answered_ = false;
    }

    void page(int direction) {
        if (!shown_) return;
        const int rows = kLastDeskRow - resultsTop_ - 2;
        firstLine_ = DrawReport(m_, *shown_, resultsTop_, firstLine_ + direction * rows);
    }

    Machine& m_;
    const ScriptCodes& codes_;
    Form& form_;
    std::vector<Field*>& fields_;
    int resultsTop_ = 0;
    size_t k_ = 0;
    FieldEdit edit_;
    std::optional<Report> shown_;         // the results on screen, to page through
    bool answered_ = false;               // the last Enter gave them
    std::vector<std::string> questions_;  // what they answer, field by field
    bool said_ = false;                   // the status line says what a key did
    int firstLine_ = 0;
};

}  // namespace

std::string FormKeys(bool mouseReporting) {
    return std::string("F1/^G Help  Enter Work it out  Esc Back  F2 Save  F3 Copy  ") +
           (mouseReporting ? "F4 Select" : "F4 Mouse ") + "  PgUp PgDn";
}

int ResultsTop(const Form& form) {
    return form.top + kFieldRows * static_cast<int>(form.fields.size());
}

std::optional<std::vector<std::string>> WorkForm(Machine& m, const ScriptCodes& codes, Form& form) {
    return FormRun(m, codes, form).run();
}

}  // namespace portalix
