#include "calculator/field.h"

#include "text/colours.h"
#include "toolkit/key_texts.h"
#include "toolkit/makewind.h"
#include "toolkit/mouse_services.h"
#include "toolkit/toolkit_base.h"

namespace portalix {
namespace {

constexpr int kFirstColumn = 3, kWidth = 76;

LineInputRequest RequestFor(Field& field, const ScriptCodes& codes) {
    LineInputRequest r;
    r.caption = field.caption;
    r.placement = std::to_string(field.frameTop) + ":" + std::to_string(kFirstColumn);
    r.width = kWidth;
    r.maxLength = static_cast<int>(field.limit);
    r.refuseOverflow = true;
    const ColourPair whiteOnBlack{kColourNumbers[15], kColourNumbers[0]};
    r.colours = PlainPalette(whiteOnBlack, whiteOnBlack);
    r.history = &field.history;
    r.display = [&field, &codes](const std::string& text) {
        Field shown(field.caption, field.kind);
        shown.text = text;
        return ShownCells(shown, codes);
    };
    r.endKeys = {keys::Extended(scan::kF1), keys::kPageUp, keys::kPageDown};

    return r;
}

}  // namespace

std::string ShownCells(const Field& field, const ScriptCodes& codes) {
    switch (field.kind) {
        case FieldKind::Amounts:
            return AmountCells(field.text, codes);
        case FieldKind::Plain:
            return field.text;
        default:
            return FieldCells(field.text, codes);
    }
}

std::string TooLongMessage(const Field& field) {
    return "too long: this field holds at most " + std::to_string(field.limit) +
           " characters; what was pasted or typed last was not taken, and nothing is worked out";
}

void DrawField(Machine& m, const Field& field, const ScriptCodes& codes) {
    const int16_t foreground = kColourNumbers[15], background = kColourNumbers[0];
    MouseHide(m);
    DrawWindow(m, field.frameTop + 1, kFirstColumn, field.frameTop + 1, kFirstColumn + kWidth - 1,
               FrameStyle::Single, foreground, background, 0, field.caption);
    std::string shown = ShownCells(field, codes);
    shown.resize(kWidth, ' ');
    WriteAt(m, shown, field.frameTop + 1, kFirstColumn, WindowAttribute(foreground, background));
    MouseShow(m);
}

FieldEnd EditField(Machine& m, Field& field, const ScriptCodes& codes, size_t& cursor) {
    LineInputRequest r = RequestFor(field, codes);
    r.text = field.text;
    r.cursor = static_cast<int>(std::min<size_t>(cursor, field.text.size()));
    const std::vector<std::string> endKeys = r.endKeys;
    const LineInputResult answer = LineInput(m, std::move(r)).run();
    cursor = static_cast<size_t>(std::max(answer.cursor, 0));
    if (answer.ended != Ended::Cancelled) field.text = answer.text;
    DrawField(m, field, codes);  // without the insertion point
    if (answer.ended == Ended::Chosen) return FieldEnd::Accepted;
    if (answer.ended == Ended::Cancelled) return FieldEnd::Cancelled;
    if (answer.ended == Ended::Refused) return FieldEnd::Refused;
    const std::string& endKey = endKeys[static_cast<size_t>(answer.endKey)];
    if (endKey == keys::kPageUp) return FieldEnd::PageUp;
    if (endKey == keys::kPageDown) return FieldEnd::PageDown;
    return FieldEnd::Help;
}

}  // namespace portalix
