/*
 * Builds placements and converts them from and to text. The three factories refuse a value off the
 * page through Checked, while ReadPlacement mends its values first and then calls the same
 * factories.
 */
#include "toolkit/placement.h"

#include <stdexcept>

#include "platform/machine.h"
#include "toolkit/blanks.h"
#include "toolkit/text_value.h"

namespace portalix {

namespace {

// The message names the value by `what` and gives its range. Only a value within the range reaches
// the narrowing cast.
int16_t Checked(int value, int first, int last, const char* what) {
    if (value < first || value > last)
        throw std::out_of_range(std::string("placement: ") + what + " " + std::to_string(value) +
                                " is outside " + std::to_string(first) + "-" +
                                std::to_string(last));
    return static_cast<int16_t>(value);
}

}  // namespace

Placement Placement::Quadrant(int quadrant, PageSize page) {
    Placement p;
    p.quadrant_ = Checked(quadrant, 0, 4, "quadrant");
    p.page_ = page;
    return p;
}

Placement Placement::At(int row, int column, PageSize page) {
    Placement p;
    p.form_ = Form::Cell;
    p.row_ = Checked(row, 1, page.rows - 1, "row");
    p.column_ = Checked(column, 1, page.columns, "column");
    p.page_ = page;
    return p;
}

Placement Placement::RowCentred(int row, PageSize page) {
    Placement p;
    p.form_ = Form::RowCentred;
    p.row_ = Checked(row, 1, page.rows - 1, "row");
    p.page_ = page;
    return p;
}

// On 80 columns an interior of 20 starts at 40 - 10 = 30. A Quadrant placement gives its unset
// column, 0, so its caller must work out the column itself.
int16_t Placement::columnFor(double interior) const {
    return form_ == Form::RowCentred ? RoundHalfEven(page_.columns / 2 - interior / 2.0) : column_;
}

Placement ReadPlacement(const std::string& text, int16_t emptyRow, PageSize page) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        const int16_t q = RoundHalfEven(TextValue(text));
        return Placement::Quadrant(q < 0 || q > 4 ? 0 : q, page);
    }
    // Trimming can shift the colon, so it is looked for again. `emptyRow` passes the same range
    // check as a typed row. On an 80-column page ":90" with `emptyRow` 5 is centred on row 5, and
    // "30:0" becomes row 2, column 2.
    const std::string trimmed = TrimBlanks(text);
    const size_t split = trimmed.find(':');
    int16_t row = split == 0 ? emptyRow : RoundHalfEven(TextValue(trimmed.substr(0, split)));
    if (row < 1 || row > page.rows - 1) row = 2;
    const int16_t column = RoundHalfEven(TextValue(trimmed.substr(split + 1)));
    if (column > page.columns) return Placement::RowCentred(row, page);
    return Placement::At(row, column < 1 ? 2 : column, page);
}

// Row 12 and column 5 give "012:05"; the zeros are put in front whatever the number of digits.
std::string LaidOutPlacementText(const std::string& text, int row, int column) {
    if (text.find(':') == std::string::npos) return text;
    return "0" + std::to_string(row) + ":0" + std::to_string(column);
}

}  // namespace portalix
