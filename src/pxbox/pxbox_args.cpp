#include "pxbox/pxbox_args.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>

#include "pxbox/argument_text.h"
#include "toolkit/choice_box.h"
#include "toolkit/poplist.h"

namespace portalix {

const char* const kPxboxUsage =
    "Usage: pxbox choice [OPTIONS] LINE...\n"
    "       pxbox list [OPTIONS] ITEM...\n"
    "\n"
    "Shows a box on the terminal and prints the answer on standard output.\n"
    "\n"
    "choice: a message box with two buttons; prints 0 (left), 1 (right) or -1.\n"
    "  --title TEXT          title of the box\n"
    "  --left CAPTION        left button (default Yes)\n"
    "  --left-keys KEYS      hot keys of the left button (default Yy)\n"
    "  --right CAPTION       right button (default No)\n"
    "  --right-keys KEYS     hot keys of the right button (default Nn)\n"
    "  --scheme N            colours: 0 black on red, 1 white on red, other black on brown\n"
    "  --choice N            button highlighted first: 0 left (default), 1 right\n"
    "  --placement TEXT      0 centre, 1-4 a quadrant (clockwise from upper left),\n"
    "                        or ROW:COLUMN of the box's top left corner\n"
    "\n"
    "list: a list to choose from; prints the chosen item's number or -1.\n"
    "  --title TEXT          title of the list\n"
    "  --page N              items shown at a time (default: all)\n"
    "  --select N            item highlighted first (default 1)\n"
    "  --colours FG,BG,TFG,TBG  colour numbers 0-15 of items, window, title text\n"
    "                        and title row (default 0,3,15,3)\n"
    "  --shadow              draw a shadow\n"
    "  --placement TEXT      as for choice\n"
    "\n"
    "Keys: arrows, Page Up, Page Down, Home, End, a first letter, Enter, Esc; the\n"
    "mouse where the terminal reports it.  Exit status: 0 chosen, 1 cancelled,\n"
    "2 bad arguments, 3 no terminal to run on or the answer not written.\n";

namespace {

constexpr int kMaxTexts = 32767;

struct Failure {
    std::string message;
};

std::optional<long> WholeNumber(const std::string& text) {
    long value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

int16_t Number(const std::string& option, const std::string& text, long least, long most) {
    const auto value = WholeNumber(text);
    if (!value) throw Failure{option + ": '" + text + "' is not a whole number"};
    if (*value < least || *value > most)
        throw Failure{option + ": " + text + " is outside " + std::to_string(least) + " to " +
                      std::to_string(most)};
    return static_cast<int16_t>(*value);
}

void Colours(const std::string& text, ListRequest& r) {
    std::vector<std::string> parts{""};
    for (char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() != 4)
        throw Failure{"--colours: '" + text + "' is not four numbers FG,BG,TFG,TBG"};
    int16_t* targets[] = {&r.foreground, &r.background, &r.titleForeground, &r.titleBackground};
    for (size_t i = 0; i < 4; ++i) *targets[i] = Number("--colours", parts[i], 0, 15);
}

// Options with a value, and what each does with it.
using Setter = std::function<void(const std::string& option, const std::string& value)>;

struct Grammar {
    std::map<std::string, Setter> valued;
    std::map<std::string, std::function<void()>> flags;
    std::vector<std::string>* texts = nullptr;
    const char* textName = "";
};

// Returns false when --help was asked for.
bool Walk(const std::vector<std::string>& args, const Grammar& g) {
    for (size_t i = 1; i < args.size() && args[i] != "--"; ++i)
        if (args[i] == "--help" || args[i] == "-h") return false;
    bool optionsEnd = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            g.texts->push_back(ArgumentText(arg));
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (auto flag = g.flags.find(name); flag != g.flags.end()) {
            if (equals != std::string::npos) throw Failure{name + " takes no value"};
            flag->second();
            continue;
        }
        auto valued = g.valued.find(name);
        if (valued == g.valued.end()) throw Failure{"unknown option " + name};
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw Failure{name + " needs a value"};
        }
        valued->second(name, value);
    }
    if (g.texts->empty()) throw Failure{std::string("no ") + g.textName + " given"};
    if (g.texts->size() > kMaxTexts) throw Failure{std::string("too many ") + g.textName};
    return true;
}

void Text(std::string& target, const std::string& value) {
    target = ArgumentText(value);
}

// The frame, with the shadow below and left of it when there is one, must
// lie on the 80x25 screen.
void CheckFits(int top, int left, int bottom, int right, bool shadow, const char* hint) {
    const int lowest = shadow ? bottom + 2 : bottom + 1;
    if (top - 1 < 1 || lowest > 25 || left - 1 < 1 || right + 1 > 80)
        throw Failure{std::string("the box does not fit the 80x25 screen") + hint};
}

void CheckLength(const std::string& text, const char* what) {
    if (text.size() > 76) throw Failure{std::string(what) + " longer than the screen is wide"};
}

void CheckChoiceFits(const ChoiceRequest& r) {
    if (r.lines.size() > 25) throw Failure{"too many lines for the screen"};
    CheckLength(r.title, "a title");
    CheckLength(r.leftCaption, "a caption");
    CheckLength(r.rightCaption, "a caption");
    for (const auto& line : r.lines) CheckLength(line, "a line");
    std::string placement = r.placement, title = r.title, left = r.leftCaption,
                right = r.rightCaption;
    const auto lastLine = static_cast<int16_t>(r.lines.size() - 1);
    const ChoiceBoxLayout b =
        LayOutChoiceBox(lastLine, TextArray(0, r.lines), placement, title, left, right);
    CheckFits(b.top, b.left, b.bottom, b.right, true, "");
}

void CheckListFits(const ListRequest& r) {
    CheckLength(r.title, "a title");
    for (const auto& item : r.items) CheckLength(ShownItem(item), "an item");
    std::string placement = r.placement;
    const auto count = static_cast<int16_t>(r.items.size());
    int16_t page = r.pageSize == 0 ? count : r.pageSize;
    if (page > 25) page = 25;  // more rows than the screen has never fit
    const PopListLayout b = LayOutPopList(r.title, page, count, TextArray(0, r.items), placement);
    const bool tooLong = r.pageSize == 0 && count > 20;
    CheckFits(b.top, b.left, b.bottom, b.right, r.shadow,
              tooLong ? " (--page shows a long list a page at a time)" : "");
}

PxboxCommand ParseChoice(const std::vector<std::string>& args) {
    PxboxCommand c;
    ChoiceRequest& r = c.choice;
    Grammar g;
    g.valued = {
        {"--title", [&](auto&, auto& v) { Text(r.title, v); }},
        {"--left", [&](auto&, auto& v) { Text(r.leftCaption, v); }},
        {"--left-keys", [&](auto&, auto& v) { Text(r.leftKeys, v); }},
        {"--right", [&](auto&, auto& v) { Text(r.rightCaption, v); }},
        {"--right-keys", [&](auto&, auto& v) { Text(r.rightKeys, v); }},
        {"--scheme", [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
        // Only the two buttons: the answer printed is then 0, 1 or -1, and -1
        // means a cancel.
        {"--choice", [&](auto& o, auto& v) { r.choice = Number(o, v, 0, 1); }},
        {"--placement", [&](auto&, auto& v) { Text(r.placement, v); }},
    };
    g.texts = &r.lines;
    g.textName = "message lines";
    if (!Walk(args, g)) return {PxboxCommand::Action::Help, "", {}, {}};
    CheckChoiceFits(r);
    c.action = PxboxCommand::Action::Choice;
    return c;
}

PxboxCommand ParseList(const std::vector<std::string>& args) {
    PxboxCommand c;
    ListRequest& r = c.list;
    Grammar g;
    g.valued = {
        {"--title", [&](auto&, auto& v) { Text(r.title, v); }},
        {"--page", [&](auto& o, auto& v) { r.pageSize = Number(o, v, 1, 32767); }},
        {"--select", [&](auto& o, auto& v) { r.selection = Number(o, v, -32768, 32767); }},
        {"--colours", [&](auto&, auto& v) { Colours(v, r); }},
        {"--placement", [&](auto&, auto& v) { Text(r.placement, v); }},
    };
    g.flags = {{"--shadow", [&] { r.shadow = true; }}};
    g.texts = &r.items;
    g.textName = "items";
    if (!Walk(args, g)) return {PxboxCommand::Action::Help, "", {}, {}};
    CheckListFits(r);
    c.action = PxboxCommand::Action::List;
    return c;
}

}  // namespace

PxboxCommand ParsePxboxArgs(const std::vector<std::string>& args) {
    try {
        if (args.empty()) throw Failure{"no box named: choice or list"};
        const std::string& box = args[0];
        if (box == "--help" || box == "-h") return {PxboxCommand::Action::Help, "", {}, {}};
        if (box == "choice") return ParseChoice(args);
        if (box == "list") return ParseList(args);
        throw Failure{"unknown box '" + box + "': choice or list"};
    } catch (const Failure& f) {
        PxboxCommand c;
        c.action = PxboxCommand::Action::Error;
        c.error = f.message;
        return c;
    }
}

}  // namespace portalix
