#include "pxbox/pxbox_run.h"

#include "pxbox/argument_text.h"
#include "pxbox/box_machine.h"
#include "pxbox/exit_status.h"
#include "pxbox/input_box.h"
#include "pxbox/message_box.h"
#include "text/colours.h"
#include "toolkit/choice_box.h"
#include "toolkit/makewind.h"
#include "toolkit/poplist.h"

namespace portalix {

namespace {

// The whole screen blank in light grey on blue, the cursor hidden.
void DrawBackdrop(Machine& m) {
    WindowRequest w;
    w.top = 1, w.left = 1, w.bottom = 25, w.right = 80;
    w.style = FrameStyle::Blank;
    w.foreground = ColourNumbers[7];
    w.background = ColourNumbers[1];
    MAKEWIND(m, w);
    CursorState c = m.cursor();
    c.visible = false;
    m.setCursor(c);
}

PxboxOutcome RunChoice(Machine& m, const ChoiceRequest& r) {
    std::string placement = r.placement, title = r.title, left = r.leftCaption,
                right = r.rightCaption;
    int16_t choice = r.choice;
    ChoiceBox(m, static_cast<int16_t>(r.lines.size() - 1), TextArray(0, r.lines), placement, title,
              left, r.leftKeys, right, r.rightKeys, r.scheme, choice);
    const int status = choice == 0   ? pxbox_exit::kLeft
                       : choice == 1 ? pxbox_exit::kRight
                                     : pxbox_exit::kCancelled;
    return {status, std::to_string(choice) + "\n"};
}

PxboxOutcome RunList(Machine& m, const ListRequest& r) {
    std::string placement = r.placement, title = r.title;
    // A view of the items, however many: they are not copied.
    const TextArray items(1, r.items);
    const int count = r.items.size();
    int page = r.pageSize == 0 ? count : r.pageSize, selection = r.selection, result = 0;
    int16_t shadow = r.shadow ? 1 : 0;
    PopListLong(m, title, page, count, items, r.foreground, r.background, r.titleForeground,
                r.titleBackground, placement, shadow, selection, result);
    if (result < 1)
        return {pxbox_exit::kCancelled, r.print == ListRequest::Print::Index ? "-1\n" : ""};
    if (r.print == ListRequest::Print::Text)
        return {pxbox_exit::kLeft, r.items.given(result - 1) + "\n"};
    return {pxbox_exit::kLeft, std::to_string(result) + "\n"};
}

PxboxOutcome RunMessage(Machine& m, const MessageRequest& r) {
    const bool pressed = MessageBox(m, r.lines, r.title, r.button, r.scheme, r.placement);
    return {pressed ? pxbox_exit::kLeft : pxbox_exit::kCancelled, ""};
}

PxboxOutcome RunInput(Machine& m, const InputRequest& r) {
    std::string text = r.text;
    if (!InputBox(m, r.lines, r.title, r.width, r.maxLength, r.scheme, r.placement, text))
        return {pxbox_exit::kCancelled, ""};
    return {pxbox_exit::kLeft, ScreenTextUtf8(text) + "\n"};
}

PxboxOutcome RunBox(Machine& m, const PxboxCommand& command, std::istream& input) {
    switch (command.action) {
        case PxboxCommand::Action::Choice:
            return RunChoice(m, command.choice);
        case PxboxCommand::Action::List:
            return RunList(m, command.list);
        case PxboxCommand::Action::Message:
            return RunMessage(m, command.message);
        case PxboxCommand::Action::Input:
            return RunInput(m, command.input);
        default: {
            const GaugeRequest& r = command.gauge;
            GaugeBox(m, r.lines, r.title, r.scheme, r.placement, r.percent, input);
            return {pxbox_exit::kLeft, ""};
        }
    }
}

}  // namespace

PxboxOutcome RunPxbox(Machine& m, const PxboxCommand& command, std::istream& input) {
    const bool buttons = command.action == PxboxCommand::Action::Choice ||
                         command.action == PxboxCommand::Action::Message;
    BoxMachine box(m, {.buttonKeys = buttons, .timeout = command.timeout});
    SetColourNumbers();
    DrawBackdrop(box);
    PxboxOutcome outcome = RunBox(box, command, input);
    if (box.timedOut()) outcome.exitStatus = pxbox_exit::kTimedOut;
    return outcome;
}

}  // namespace portalix
