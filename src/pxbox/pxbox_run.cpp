/*
 * Runs one parsed command on a machine and turns the user's answer into an exit status and a text
 * to print. RunPxbox wraps the machine in a BoxMachine, paints the backdrop and hands over to
 * RunBox, which picks a helper by the command's action. The helpers build a request from the
 * parsed options, run the box and map its result. The text goes back in the outcome rather than
 * being written here, and a timeout is looked up on the BoxMachine once the box has ended.
 */
#include "pxbox/pxbox_run.h"

#include "pxbox/argument_text.h"
#include "pxbox/box_machine.h"
#include "pxbox/exit_status.h"
#include "pxbox/input_box.h"
#include "pxbox/message_box.h"
#include "pxbox/text_box.h"
#include "text/colours.h"
#include "text/video_write.h"
#include "toolkit/makewind.h"
#include "toolkit/placement.h"
#include "toolkit/pop_list.h"
#include "toolkit/prompt_box.h"

namespace portalix {

namespace {

// The whole page blank in light grey on blue, the cursor hidden; the
// back title, when there is one, on its top row in bright white.
void DrawBackdrop(Machine& m, const std::string& backtitle) {
    const PageSize page = m.pageSize();
    WindowRequest w;
    w.top = 1, w.left = 1;
    w.bottom = static_cast<int16_t>(page.rows);
    w.right = static_cast<int16_t>(page.columns);
    w.style = FrameStyle::Blank;
    w.foreground = kColourNumbers[7];
    w.background = kColourNumbers[1];
    MAKEWIND(m, w);
    if (!backtitle.empty()) {
        int16_t status = 0;
        // Written after MAKEWIND, because the blank window covers the whole page and would wipe
        // the title. The attribute packs the background times 16 plus the foreground.
        VideoWrite(m, backtitle, 1, 2,
                   static_cast<int16_t>(kColourNumbers[1] * 16 + kColourNumbers[15]), status);
    }
    // Read, changed and set back, so that the cursor's other settings stay as they were.
    CursorState c = m.cursor();
    c.visible = false;
    m.setCursor(c);
}

// Button 0 is the left one and 1 the right one; any other number counts as cancelled. The number
// is printed in all three cases, so a script gets a line even after a cancel.
PxboxOutcome RunChoice(Machine& m, const ChoiceRequest& r) {
    PromptBoxRequest box;
    box.lines = r.lines;
    box.title = r.title;
    box.buttons = {{{r.leftCaption, r.leftKeys}, {r.rightCaption, r.rightKeys}}};
    box.placement = ReadPlacement(r.placement, 1, m.pageSize());
    box.colours = SchemePalette(r.scheme, kColourNumbers);
    box.highlighted = r.choice;
    const int choice = PromptBox(m, std::move(box)).run().button;
    const int status = choice == 0   ? pxbox_exit::kLeft
                       : choice == 1 ? pxbox_exit::kRight
                                     : pxbox_exit::kCancelled;
    return {status, std::to_string(choice) + "\n"};
}

// The toolkit's list of `items` in the look a list's options gave.
PopListRequest ListOf(const ListRequest& r, const TextSource& items, PageSize page) {
    // The request looks into `items` instead of owning them, so the caller must keep them alive
    // until the list has run.
    PopListRequest list;
    // A view of the items, however many: they are not copied.
    list.items = TextArray(1, items);
    list.itemCount = items.size();
    list.title = r.title;
    list.placement = ReadPlacement(r.placement, 2, page);
    // With 12 items a page size of 0 becomes 12, and a page size of 5 stays 5.
    list.pageSize = r.pageSize == 0 ? list.itemCount : r.pageSize;
    list.colours =
        PlainPalette({r.foreground, r.background}, {r.titleForeground, r.titleBackground});
    list.shadow = r.shadow ? 1 : 0;
    list.selection = r.selection;
    return list;
}

// Item numbers count from 1 while `given` counts from 0: for answer 3 the box prints "3", or the
// text of given(2). A cancel prints -1 in index mode but nothing in text mode, where -1 could be
// mistaken for an item.
PxboxOutcome RunList(Machine& m, const ListRequest& r) {
    const PopListResult answer = PopList(m, ListOf(r, r.items, m.pageSize())).run();
    if (answer.ended != Ended::Chosen)
        return {pxbox_exit::kCancelled, r.print == ListRequest::Print::Index ? "-1\n" : ""};
    if (r.print == ListRequest::Print::Text)
        return {pxbox_exit::kLeft, r.items.given(answer.item - 1) + "\n"};
    return {pxbox_exit::kLeft, std::to_string(answer.item) + "\n"};
}

PxboxOutcome RunMessage(Machine& m, const MessageRequest& r) {
    const bool pressed = MessageBox(m, r.lines, r.title, r.button, r.scheme, r.placement);
    return {pressed ? pxbox_exit::kLeft : pxbox_exit::kCancelled, ""};
}

// The field works on a copy, so the request keeps its starting text. A password takes the same
// path: `shown` goes only to the box, and the typed text is printed as UTF-8 either way.
PxboxOutcome RunInput(Machine& m, const InputRequest& r, Shown shown) {
    std::string text = r.text;
    if (!InputBox(m, r.lines, r.title, r.width, r.maxLength, r.scheme, r.placement, text, shown))
        return {pxbox_exit::kCancelled, ""};
    return {pxbox_exit::kLeft, ScreenTextUtf8(text) + "\n"};
}

// A menu prints the chosen item's tag; a radio list the marked one's, a
// check list every marked one's in list order; each a line.
PxboxOutcome RunTagged(Machine& m, const TaggedListRequest& r) {
    TaggedItems items = r.items;  // their marks change
    PopListRequest list = ListOf(r.look, items, m.pageSize());
    if (items.marks() != TaggedItems::Marks::None) {
        // The callback holds a reference to the local `items`, which the list also views, so a
        // toggle changes the very marks read below.
        list.mark = [&](int item) { items.toggle(item - 1); };
        list.searchFrom = TaggedItems::kMarkColumns;
    }
    const PopListResult answer = PopList(m, std::move(list)).run();
    if (answer.ended != Ended::Chosen) return {pxbox_exit::kCancelled, ""};
    std::string output;
    for (int k = 0; k < items.size(); ++k) {
        // A menu matches one row: answer 2 picks k = 1. With marks the answer's row is ignored, so
        // accepting with nothing marked prints nothing yet still returns kLeft.
        const bool chosen =
            items.marks() == TaggedItems::Marks::None ? k == answer.item - 1 : items.on(k);
        if (chosen) output += items.tag(k) + "\n";
    }
    return {pxbox_exit::kLeft, output};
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
            return RunInput(m, command.input, Shown::Text);
        case PxboxCommand::Action::Password:
            return RunInput(m, command.input, Shown::Marks);
        case PxboxCommand::Action::Menu:
        case PxboxCommand::Action::RadioList:
        case PxboxCommand::Action::CheckList:
            return RunTagged(m, command.tagged);
        case PxboxCommand::Action::Info: {
            const MessageRequest& r = command.message;
            InfoBox(m, r.lines, r.title, r.scheme, r.placement);
            return {pxbox_exit::kLeft, ""};
        }
        case PxboxCommand::Action::Text:
            return {TextBox(m, command.text) ? pxbox_exit::kLeft : pxbox_exit::kCancelled, ""};
        // Gauge lands here, and so would Help, Version and Error, so the caller has to deal with
        // those before running a box. Only the gauge reads `input`.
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
    DrawBackdrop(box, command.backtitle);
    PxboxOutcome outcome = RunBox(box, command, input);
    // Asked only after the box has run. It replaces the status the box gave but leaves its output
    // as it is.
    if (box.timedOut()) outcome.exitStatus = pxbox_exit::kTimedOut;
    return outcome;
}

}  // namespace portalix
