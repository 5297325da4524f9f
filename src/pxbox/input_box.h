// pxbox's input box: the toolkit's one-line field, alone or below message
// lines in a box that looks like the prompt box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace portalix {

// The widest field: inside a box centred on the page, with its frame and
// a blank column either side (72 on the 80 columns).
inline int16_t WidestInputBox(PageSize page) {
    return static_cast<int16_t>(page.columns - 8);
}

struct InputBoxLayout {
    // The interior of the outermost window: the box, or the field alone.
    int16_t top = 0, left = 0, bottom = 0, right = 0;
    int16_t fieldRow = 0, fieldColumn = 0;  // the field's top frame line and first column
    int16_t fieldWidth = 0;
};

// `placement` as the toolkit reads it, on `page`.  Without lines the title
// is the field's caption.
InputBoxLayout LayOutInputBox(const std::vector<std::string>& lines, const std::string& title,
                              int16_t width, const std::string& placement, PageSize page = {});

// What the field shows: the text, or a mark for each of its characters
// (a password, which is then neither drawn nor kept in a history).
enum class Shown { Text, Marks };

// Lets the user type; `text` comes in as the text the field starts with
// and goes out as the one entered.  False after a cancel.
bool InputBox(Machine& m, const std::vector<std::string>& lines, const std::string& title,
              int16_t width, int16_t maxLength, int16_t scheme, const std::string& placement,
              std::string& text, Shown shown = Shown::Text);

}  // namespace portalix
