// The pxbox command line over arbitrary arguments: the first input byte
// picks the box ("choice", "list", "message", "gauge", "input", "menu",
// "radiolist", "checklist", "password", "info" or an arbitrary word), the rest are the arguments,
// separated by NUL as in a process's argument vector; a file --file names holds its own name as its
// text, one item a line.  The first byte's top bit lays the box out on a 132x43 page rather
// than on 80x25, as a wide terminal gives it.  A command line that is refused names its fault;
// one that is accepted holds texts without NUL, places the box on its page, and runs to its end
// on a machine of that page when the user presses Esc (a gauge, at the end of its empty input).
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "pxbox/input_box.h"
#include "pxbox/item_file.h"
#include "pxbox/message_box.h"
#include "pxbox/pxbox_args.h"
#include "pxbox/pxbox_run.h"
#include "routines/choice_box.h"
#include "routines/poplist.h"
#include "toolkit/placement.h"
#include "toolkit_script.h"

using namespace portalix;

namespace {

// Turns the input bytes into an argument list: the first byte chooses a box word, and the others
// are split at NUL. Empty input gives an empty list, so the parser also meets a command line with
// no arguments at all.
std::vector<std::string> Arguments(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    if (size == 0) return args;
    const uint8_t box = data[0];
    static const char* const kBoxes[] = {"choice", "list",      "message",   "gauge",    "input",
                                         "menu",   "radiolist", "checklist", "password", "info"};
    constexpr size_t kCount = std::size(kBoxes);
    // There are eleven outcomes for ten words. Remainder 10 adds no word, so the first argument is
    // then whatever the following bytes spell. Byte 0x02 gives "message", while 0x0A gives none.
    // Adding a word to kBoxes shifts the modulus, and with it the box that a stored input selects.
    if (box % (kCount + 1) < kCount) args.push_back(kBoxes[box % (kCount + 1)]);
    std::string arg;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            // Empty arguments are kept: the bytes a, NUL, NUL, b give "a", "" and "b".
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    // The last argument has no NUL after it, so it is added here. A lone first byte adds nothing,
    // while input that ends in NUL adds an empty last argument.
    if (size > 1) args.push_back(arg);
    return args;
}

void CheckText(const std::string& text) {
    FUZZ_CHECK(text.find('\0') == std::string::npos);
}

// Rows and columns count from 1, and one cell on each side of the box must also be on the page. On
// 80x25 the box itself may thus cover rows 2 to 24 and columns 2 to 79.
void CheckFits(int top, int left, int bottom, int right, PageSize page) {
    FUZZ_CHECK(top - 1 >= 1 && left - 1 >= 1 && bottom + 1 <= page.rows &&
               right + 1 <= page.columns);
}

void CheckChoice(const ChoiceRequest& r, PageSize page) {
    FUZZ_CHECK(!r.lines.empty());
    for (const std::string* t :
         {&r.title, &r.leftCaption, &r.leftKeys, &r.rightCaption, &r.rightKeys, &r.placement})
        CheckText(*t);
    for (const auto& line : r.lines) CheckText(line);
    // The layout works on copies, so the request that RunPxbox gets later stays as it was parsed.
    std::string title = r.title, left = r.leftCaption, right = r.rightCaption;
    // The first argument is the index of the last line, not the number of lines: three lines pass
    // 2. The check above for an empty list keeps it from becoming -1.
    const ChoiceBoxLayout b =
        LayOutChoiceBox(static_cast<int16_t>(r.lines.size() - 1), TextArray(0, r.lines),
                        ReadPlacement(r.placement, 1, page), title, left, right);
    CheckFits(b.top, b.left, b.bottom, b.right, page);
}

void CheckList(const ListRequest& r, PageSize page) {
    FUZZ_CHECK(!r.items.empty());
    FUZZ_CHECK(r.pageSize >= 0);
    // Selections count from 1, matching the lower bound of 1 given to the TextArray below.
    FUZZ_CHECK(r.selection >= 1 && r.selection <= r.items.size());
    for (const std::string* t : {&r.title, &r.placement}) CheckText(*t);
    const std::vector<std::string> items = r.items.shownTexts();
    for (const auto& item : items) {
        CheckText(item);
        FUZZ_CHECK(item.size() <= ListItems::WidestOn(page));
    }
    for (int16_t c : {r.foreground, r.background, r.titleForeground, r.titleBackground})
        FUZZ_CHECK(c >= 0 && c <= 15);
    const int count = r.items.size();
    // Page size 0 stands for the whole list: with 12 items it lays out 12 rows, and the box must
    // still fit the page.
    int shown = r.pageSize == 0 ? count : r.pageSize;
    const PopListLayout b = LayOutLongPopList(r.title, shown, count, TextArray(1, r.items),
                                              ReadPlacement(r.placement, 2, page));
    CheckFits(b.top, b.left, b.bottom, b.right, page);
}

// Menus, radio lists and checklists share this check. Items are read here by an index from 0,
// while the selection counts from 1.
void CheckTagged(const TaggedListRequest& r, PageSize page) {
    FUZZ_CHECK(!r.items.empty());
    FUZZ_CHECK(r.look.selection >= 1 && r.look.selection <= r.items.size());
    for (int k = 0; k < r.items.size(); ++k) {
        CheckText(std::string(r.items.text(k)));
        FUZZ_CHECK(r.items.text(k).size() <= ListItems::WidestOn(page));
    }
    const int count = r.items.size();
    int shown = r.look.pageSize == 0 ? count : r.look.pageSize;
    const PopListLayout b = LayOutLongPopList(r.look.title, shown, count, TextArray(1, r.items),
                                              ReadPlacement(r.look.placement, 2, page));
    CheckFits(b.top, b.left, b.bottom, b.right, page);
}

// Serves messages, gauges and info boxes, which differ here only in the shape the caller passes.
void CheckMessage(const std::vector<std::string>& lines, const std::string& title,
                  const std::string& placement, const MessageBoxShape& shape, PageSize page) {
    FUZZ_CHECK(!lines.empty());
    for (const auto& line : lines) CheckText(line);
    CheckText(title);
    const MessageBoxLayout b = LayOutMessageBox(lines, title, placement, shape, page);
    CheckFits(b.top, b.left, b.bottom, b.right, page);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The top bit also takes part in choosing the box: byte 0x00 is "choice" on 80x25, but 0x80 is
    // 128, remainder 7, "checklist" on 132x43.
    const PageSize page = size > 0 && (data[0] & 0x80) ? PageSize{43, 132} : PageSize{};
    // --file gives its name's own bytes as the items.
    const PxboxCommand command = ParsePxboxArgs(
        Arguments(data, size),
        [](const std::string& name, uint64_t limit,
           ListItems& items) -> std::optional<std::string> {
            // A returned text refuses the file, and nullopt accepts it with the items filled in.
            if (name.size() > limit) return TooMuchInput(limit);
            ItemLines lines(items);
            lines.take(name);
            lines.finish();
            return std::nullopt;
        },
        page);
    // Cases that return end the run here. Those that break have passed their layout checks and go
    // on to the simulated machine below.
    switch (command.action) {
        case PxboxCommand::Action::Error:
            FUZZ_CHECK(!command.error.empty());
            return 0;
        case PxboxCommand::Action::Help:
        case PxboxCommand::Action::Version:
            return 0;
        case PxboxCommand::Action::Choice:
            CheckChoice(command.choice, page);
            break;
        case PxboxCommand::Action::List:
            CheckList(command.list, page);
            break;
        case PxboxCommand::Action::Message:
            CheckMessage(command.message.lines, command.message.title, command.message.placement,
                         MessageShape(command.message.button), page);
            break;
        case PxboxCommand::Action::Gauge:
            CheckMessage(command.gauge.lines, command.gauge.title, command.gauge.placement,
                         GaugeShape(), page);
            break;
        case PxboxCommand::Action::Menu:
        case PxboxCommand::Action::RadioList:
        case PxboxCommand::Action::CheckList:
            CheckTagged(command.tagged, page);
            break;
        case PxboxCommand::Action::Info:
            CheckMessage(command.message.lines, command.message.title, command.message.placement,
                         InfoShape(), page);
            break;
        case PxboxCommand::Action::Text:
            // Not run: the file it names would be read from the disk.
            CheckText(command.text.title);
            return 0;
        case PxboxCommand::Action::Input:
        case PxboxCommand::Action::Password: {
            const InputRequest& r = command.input;
            for (const auto& line : r.lines) CheckText(line);
            CheckText(r.text);
            FUZZ_CHECK(r.text.size() <= static_cast<size_t>(r.maxLength));
            const InputBoxLayout b = LayOutInputBox(r.lines, r.title, r.width, r.placement, page);
            CheckFits(b.top, b.left, b.bottom, b.right, page);
            break;
        }
    }
    fuzz::ScriptedMachine m(SimMachine::Options{.page = page, .mouse = SimMouse::Present});
    // Esc is scheduled before the box starts, and the box must end within the grace time after it.
    m.typeKey("\x1b", 1);
    m.mustEndBy = 1 + fuzz::kGraceSeconds;
    try {
        std::istringstream input;
        const PxboxOutcome outcome = RunPxbox(m, command, input);
        if (command.action == PxboxCommand::Action::Gauge ||
            command.action == PxboxCommand::Action::Info) {
            FUZZ_CHECK(outcome.output.empty() && outcome.exitStatus == 0);
        } else {
            // After a cancel, a choice box prints -1, and so does a list asked for its index. The
            // other boxes print nothing.
            const bool printsIndex = command.action == PxboxCommand::Action::Choice ||
                                     (command.action == PxboxCommand::Action::List &&
                                      command.list.print == ListRequest::Print::Index);
            FUZZ_CHECK(outcome.output == (printsIndex ? "-1\n" : ""));
            // Esc gives status 255. Status 124 is accepted only when the command set a timeout,
            // which may run out before the Esc arrives.
            FUZZ_CHECK(outcome.exitStatus == 255 ||
                       (command.timeout > 0 && outcome.exitStatus == 124));
        }
    } catch (const SimulationStalled& e) {
        // A box that outlives its deadline is reported as a finding, with the reason printed
        // before the abort.
        std::fprintf(stderr, "pxbox never returned: %s\n", e.what());
        std::abort();
    }
    return 0;
}
