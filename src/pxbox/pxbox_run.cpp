#include "pxbox/pxbox_run.h"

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

PxboxOutcome Answer(int16_t value) {
    return {value == -1 ? 1 : 0, std::to_string(value) + "\n"};
}

PxboxOutcome RunChoice(Machine& m, const ChoiceRequest& r) {
    std::string placement = r.placement, title = r.title, left = r.leftCaption,
                right = r.rightCaption;
    int16_t choice = r.choice;
    ChoiceBox(m, static_cast<int16_t>(r.lines.size() - 1), TextArray(0, r.lines), placement, title,
              left, r.leftKeys, right, r.rightKeys, r.scheme, choice);
    return Answer(choice);
}

PxboxOutcome RunList(Machine& m, const ListRequest& r) {
    std::string placement = r.placement, title = r.title;
    const TextArray items(1, r.items);
    const auto count = static_cast<int16_t>(r.items.size());
    int16_t shadow = r.shadow ? 1 : 0, selection = r.selection, result = 0;
    if (r.pageSize == 0) {
        PopListAll(m, title, count, items, 0, r.foreground, r.background, r.titleForeground,
                   r.titleBackground, placement, shadow, selection, result);
    } else {
        int16_t page = r.pageSize;
        POPLIST(m, title, page, count, items, r.foreground, r.background, r.titleForeground,
                r.titleBackground, placement, shadow, selection, result);
    }
    return Answer(result);
}

}  // namespace

PxboxOutcome RunPxbox(Machine& m, const PxboxCommand& command) {
    SetColourNumbers();
    DrawBackdrop(m);
    if (command.action == PxboxCommand::Action::Choice) return RunChoice(m, command.choice);
    return RunList(m, command.list);
}

}  // namespace portalix
