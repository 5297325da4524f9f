#include "pxbox/input_box.h"

#include "pxbox/message_box.h"
#include "toolkit/line_input.h"
#include "toolkit/placement.h"

namespace portalix {

namespace {

// A blank row, the field in its frame, a blank row.
constexpr int16_t kFieldRows = 5;

LineInputRequest FieldRequest(const std::vector<std::string>& lines, const std::string& title,
                              int16_t width, const Placement& placement) {
    LineInputRequest field;
    field.width = width;
    field.placement = placement;
    // The terminal's own cursor marks the insertion point: a typed key
    // costs the terminal a cell, not a repainted one beside it.
    field.hardwareCursor = true;
    // Black on light grey stands out on the backdrop and in every box.
    field.colours = PlainPalette({0, 7}, {0, 7});
    if (lines.empty()) field.caption = title;
    return field;
}

}  // namespace

InputBoxLayout LayOutInputBox(const std::vector<std::string>& lines, const std::string& title,
                              int16_t width, const std::string& placement, PageSize page) {
    InputBoxLayout b;
    if (lines.empty()) {
        const LineInputLayout f =
            LayOutLineInput(FieldRequest(lines, title, width, ReadPlacement(placement, 2, page)));
        b.top = b.bottom = f.row;
        b.left = f.left, b.right = f.right;
        b.fieldRow = static_cast<int16_t>(f.row - 1);
        b.fieldColumn = f.left;
        b.fieldWidth = width;
        return b;
    }
    const MessageBoxLayout box = LayOutMessageBox(
        lines, title, placement, {static_cast<int16_t>(width + 4), kFieldRows}, page);
    b.top = box.top, b.left = box.left, b.bottom = box.bottom, b.right = box.right;
    // The field spans the box but for its frame and a blank column either side.
    b.fieldRow = static_cast<int16_t>(box.bottom - 3);
    b.fieldColumn = static_cast<int16_t>(box.left + 2);
    b.fieldWidth = static_cast<int16_t>(box.width - 4);
    return b;
}

bool InputBox(Machine& m, const std::vector<std::string>& lines, const std::string& title,
              int16_t width, int16_t maxLength, int16_t scheme, const std::string& placement,
              std::string& text, Shown shown) {
    const PageSize page = m.pageSize();
    const InputBoxLayout b = LayOutInputBox(lines, title, width, placement, page);
    if (!lines.empty()) {
        const MessageBoxLayout box = LayOutMessageBox(
            lines, title, placement, {static_cast<int16_t>(width + 4), kFieldRows}, page);
        DrawMessageBox(m, box, scheme, lines, title);
    }
    LineInputRequest field =
        FieldRequest(lines, title, b.fieldWidth, Placement::At(b.fieldRow, b.fieldColumn, page));
    field.maxLength = maxLength;
    field.text = text;
    // No history is given: an entry is not kept for Up to bring back.
    if (shown == Shown::Marks)
        field.display = [](const std::string& typed) { return std::string(typed.size(), '*'); };
    const LineInputResult answer = LineInput(m, std::move(field)).run();
    if (answer.ended != Ended::Chosen) return false;
    text = answer.text;
    return true;
}

}  // namespace portalix
