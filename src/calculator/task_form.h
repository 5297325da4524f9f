// A form: fields one below another over the results window, worked by one
// handler.  Every task screen is one, and so is a question asked inside
// one (the gas conditions).
//
// Enter works the answer out when every field that is not optional holds
// something, and otherwise moves to the next field, saying which are still
// needed.  A faulty field gets the error window and the editing, at the
// fault.  Esc goes back a field, from the first out of the form, and right
// after an answer out of it at once.  Tab and Shift+Tab, or a click, move
// between the fields; PgUp and PgDn page through the answer; F1 or Ctrl+G
// helps.  F2 saves the answer with its working to a new file, F3 copies it
// to the terminal's clipboard, F4 turns mouse reporting off and on, each
// saying what it did in the status line.
// After an answer (and coming back to a form whose fields hold earlier
// entries) the next character typed starts a new entry, a movement key
// keeps the old one for editing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/field.h"
#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "calculator/task_screen.h"
#include "platform/machine.h"

namespace portalix {

// The rows a field takes: its frame, its text, its frame.
inline constexpr int kFieldRows = 3;

struct Form {
    std::string title;  // of the help window
    const std::vector<std::string>* help = nullptr;
    std::vector<Field*> fields;
    int top = 0;  // the first field's frame row
    // The report from the fields' texts (UTF-8), and the follow-up's.
    std::function<Report(const std::vector<std::string>& texts)> answer;
    FollowUp followUp;
    // A form inside another ends at its first answer without an error,
    // which it does not draw.
    bool endsOnAnswer = false;
};

// The status line of a form, as mouse reporting stands.
std::string FormKeys(bool mouseReporting);

// Works the form until the user leaves it (nothing), or for `endsOnAnswer`
// until an answer (the texts it was made from).
std::optional<std::vector<std::string>> WorkForm(Machine& m, const ScriptCodes& codes, Form& form);

// The row below a form's fields, where its results window goes.
int ResultsTop(const Form& form);

}  // namespace portalix
