#include "pxbox/pxbox_args.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "pxbox/argument_text.h"
#include "pxbox/input_box.h"
#include "pxbox/message_box.h"
#include "pxbox/wrap_lines.h"
#include "toolkit/choice_box.h"
#include "toolkit/poplist.h"

namespace portalix {

namespace {

// The list counts its items in ints, and keeps their texts in one buffer
// that 32-bit offsets reach.
constexpr long kMostItems = std::numeric_limits<int>::max();
constexpr size_t kLongestItemText = std::numeric_limits<uint32_t>::max();
// The widest message line: a box centred on the screen's column 40 has 76
// columns inside its frame, and keeps a blank column either side of its text.
constexpr size_t kWidestLine = 74;
constexpr const char* kBoxes = "choice, list, message, gauge or input";
// A longest timeout that is still a number of seconds a clock can count.
constexpr double kLongestTimeout = 2147483.0;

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

double Seconds(const std::string& option, const std::string& text) {
    double value = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    if (ec != std::errc() || end != last || text.empty() || !std::isfinite(value) || value < 0 ||
        value > kLongestTimeout)
        throw Failure{option + ": '" + text + "' is not a number of seconds"};
    return value;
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

ListRequest::Print PrintChoice(const std::string& text) {
    if (text == "index") return ListRequest::Print::Index;
    if (text == "text") return ListRequest::Print::Text;
    throw Failure{"--print: '" + text + "' is neither index nor text"};
}

// A placement as the toolkit reads it.  A script gives ROW:COLUMN as the
// cell of the frame's top left corner; the toolkit's column is the first
// one inside the frame.
std::string Placement(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        const auto quadrant = WholeNumber(text);
        if (!quadrant || *quadrant < 0 || *quadrant > 4)
            throw Failure{"--placement: '" + text + "' is not 0-4 or ROW:COLUMN"};
        return std::to_string(*quadrant);
    }
    const auto row = WholeNumber(text.substr(0, colon));
    const auto column = WholeNumber(text.substr(colon + 1));
    if (!row || !column) throw Failure{"--placement: '" + text + "' is not 0-4 or ROW:COLUMN"};
    if (*row < 1 || *row > 24 || *column < 1 || *column > 79)
        throw Failure{"--placement: " + text + " is outside the 80x25 screen"};
    return std::to_string(*row) + ":" + std::to_string(*column + 1);
}

// Options with a value, and what each does with it.
using Setter = std::function<void(const std::string& option, const std::string& value)>;

struct Grammar {
    std::map<std::string, Setter> valued;
    std::map<std::string, std::function<void()>> flags;
    std::vector<std::string> texts;  // as given
};

// Where --help or --version stands before "--", the action it asks for.
std::optional<PxboxCommand::Action> Asked(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--help" || args[i] == "-h") return PxboxCommand::Action::Help;
        if (args[i] == "--version") return PxboxCommand::Action::Version;
    }
    return std::nullopt;
}

void Walk(const std::vector<std::string>& args, Grammar& g) {
    bool optionsEnd = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            g.texts.push_back(arg);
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
}

void Text(std::string& target, const std::string& value) {
    target = ArgumentText(value);
}

// A title or caption longer than `widest` is cut, its last character a mark.
std::string Cut(std::string text, size_t widest) {
    if (text.size() > widest) {
        text.resize(widest);
        text.back() = ListItems::kCutMark;
    }
    return text;
}

std::vector<std::string> MessageLines(const std::vector<std::string>& given) {
    if (given.empty()) throw Failure{"no message lines given"};
    std::vector<std::string> lines;
    for (const auto& line : given) lines.push_back(ArgumentText(line));
    return WrapLines(lines, kWidestLine);
}

// The frame, with the shadow below and left of it when there is one, must
// lie on the 80x25 screen.
void CheckFits(int top, int left, int bottom, int right, bool shadow, const char* hint) {
    const int lowest = shadow ? bottom + 2 : bottom + 1;
    if (top - 1 < 1 || lowest > 25 || left - 1 < 1 || right + 1 > 80)
        throw Failure{std::string("the box does not fit the 80x25 screen") + hint};
}

void CheckChoiceFits(const ChoiceRequest& r) {
    if (r.lines.size() > 25) throw Failure{"too many lines for the screen"};
    // Two captions side by side with their frames and the gap between them.
    constexpr size_t kWidestCaption = (kWidestLine - 8) / 2;
    for (const auto* caption : {&r.leftCaption, &r.rightCaption})
        if (caption->size() > kWidestCaption)
            throw Failure{"a caption longer than " + std::to_string(kWidestCaption) +
                          " characters"};
    std::string placement = r.placement, title = r.title, left = r.leftCaption,
                right = r.rightCaption;
    const auto lastLine = static_cast<int16_t>(r.lines.size() - 1);
    const ChoiceBoxLayout b =
        LayOutChoiceBox(lastLine, TextArray(0, r.lines), placement, title, left, right);
    CheckFits(b.top, b.left, b.bottom, b.right, true, "");
}

void CheckListFits(const ListRequest& r) {
    std::string placement = r.placement;
    const int count = r.items.size();
    int page = std::min(r.pageSize == 0 ? count : r.pageSize, 25);  // more never fits
    const PopListLayout b =
        LayOutLongPopList(r.title, page, count, TextArray(0, r.items), placement);
    const bool tooLong = r.pageSize == 0 && count > 20;
    CheckFits(b.top, b.left, b.bottom, b.right, r.shadow,
              tooLong ? " (--page shows a long list a page at a time)" : "");
}

void CheckMessageFits(const std::vector<std::string>& lines, const std::string& title,
                      const std::string& placement, const MessageBoxShape& shape) {
    if (lines.size() > 25) throw Failure{"too many lines for the screen"};
    const MessageBoxLayout b = LayOutMessageBox(lines, title, placement, shape);
    CheckFits(b.top, b.left, b.bottom, b.right, true, "");
}

void TakeTimeout(Grammar& g, PxboxCommand& c) {
    g.valued["--timeout"] = [&](auto& o, auto& v) { c.timeout = Seconds(o, v); };
}

void TakeTitleAndPlacement(Grammar& g, std::string& title, std::string& placement) {
    g.valued["--title"] = [&](auto&, auto& v) { title = Cut(ArgumentText(v), kWidestLine); };
    g.valued["--placement"] = [&](auto&, auto& v) { placement = Placement(v); };
}

void ParseChoice(const std::vector<std::string>& args, PxboxCommand& c) {
    ChoiceRequest& r = c.choice;
    Grammar g;
    g.valued = {
        {"--left", [&](auto&, auto& v) { Text(r.leftCaption, v); }},
        {"--left-keys", [&](auto&, auto& v) { Text(r.leftKeys, v); }},
        {"--right", [&](auto&, auto& v) { Text(r.rightCaption, v); }},
        {"--right-keys", [&](auto&, auto& v) { Text(r.rightKeys, v); }},
        {"--scheme", [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
        // Only the two buttons: the answer printed is then 0, 1 or -1, and -1
        // means a cancel.
        {"--choice", [&](auto& o, auto& v) { r.choice = Number(o, v, 0, 1); }},
    };
    TakeTitleAndPlacement(g, r.title, r.placement);
    TakeTimeout(g, c);
    Walk(args, g);
    r.lines = MessageLines(g.texts);
    CheckChoiceFits(r);
    c.action = PxboxCommand::Action::Choice;
}

void ParseList(const std::vector<std::string>& args, const ReadFile& readFile, PxboxCommand& c) {
    ListRequest& r = c.list;
    std::optional<std::string> file, wanted;
    bool selected = false;
    Grammar g;
    g.valued = {
        {"--title", [&](auto&, auto& v) { r.title = Cut(ArgumentText(v), ListItems::kWidest); }},
        {"--page", [&](auto& o, auto& v) { r.pageSize = Number(o, v, 1, 32767); }},
        {"--select",
         [&](auto& o, auto& v) {
             const auto item = WholeNumber(v);
             if (!item) throw Failure{o + ": '" + v + "' is not a whole number"};
             if (*item < 1 || *item > kMostItems)
                 throw Failure{o + ": " + v + " is no item's number (1 is the first)"};
             r.selection = static_cast<int>(*item);
             selected = true;
         }},
        {"--default", [&](auto&, auto& v) { wanted = v; }},
        {"--colours", [&](auto&, auto& v) { Colours(v, r); }},
        {"--print", [&](auto&, auto& v) { r.print = PrintChoice(v); }},
        {"--file", [&](auto&, auto& v) { file = v; }},
        {"--placement", [&](auto&, auto& v) { r.placement = Placement(v); }},
    };
    g.flags = {{"--shadow", [&] { r.shadow = true; }}};
    TakeTimeout(g, c);
    Walk(args, g);

    if (file) {
        if (!g.texts.empty()) throw Failure{"items given both on the command line and by --file"};
        FileText text = readFile ? readFile(*file) : FileText{false, "nothing can be read"};
        if (!text.read) throw Failure{"--file: " + *file + ": " + text.text};
        if (text.text.size() > kLongestItemText)
            throw Failure{"--file: " + *file + ": longer than 4 GB"};
        r.items.takeLines(std::move(text.text));
    } else {
        for (const auto& text : g.texts) r.items.add(text);
    }
    if (r.items.empty()) throw Failure{"no items given"};
    if (r.items.size() > kMostItems)
        throw Failure{"too many items: a list holds at most " + std::to_string(kMostItems)};
    if (selected && wanted) throw Failure{"--select and --default both given"};
    if (r.selection > r.items.size())
        throw Failure{"--select: " + std::to_string(r.selection) + " is beyond the last item, " +
                      std::to_string(r.items.size())};
    if (wanted) {
        const int k = r.items.find(*wanted);
        if (k < 0) throw Failure{"--default: no item is '" + *wanted + "'"};
        r.selection = k + 1;
    }
    // A list that scrolls shows its scroll marks, seven columns, inside its
    // frame: a narrower list is widened by blanks around its title.
    constexpr size_t kMarksWidth = 7;
    const bool scrolls = r.pageSize != 0 && r.pageSize < r.items.size();
    if (scrolls && r.title.size() < kMarksWidth) {
        size_t widest = r.title.size();
        for (int k = 0; k < r.items.size() && widest < kMarksWidth; ++k)
            widest = std::max(widest, r.items.shown(k).size());
        if (widest < kMarksWidth) {
            const size_t front = (kMarksWidth - r.title.size()) / 2;
            r.title = std::string(front, ' ') + r.title;
            r.title.resize(kMarksWidth, ' ');
        }
    }
    CheckListFits(r);
    c.action = PxboxCommand::Action::List;
}

void ParseMessage(const std::vector<std::string>& args, PxboxCommand& c) {
    MessageRequest& r = c.message;
    Grammar g;
    g.valued = {
        {"--button", [&](auto&, auto& v) { r.button = Cut(ArgumentText(v), kWidestLine - 4); }},
        {"--scheme", [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
    };
    TakeTitleAndPlacement(g, r.title, r.placement);
    TakeTimeout(g, c);
    Walk(args, g);
    r.lines = MessageLines(g.texts);
    CheckMessageFits(r.lines, r.title, r.placement, MessageShape(r.button));
    c.action = PxboxCommand::Action::Message;
}

void ParseGauge(const std::vector<std::string>& args, PxboxCommand& c) {
    GaugeRequest& r = c.gauge;
    Grammar g;
    g.valued = {
        {"--scheme", [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
        {"--percent", [&](auto& o, auto& v) { r.percent = Number(o, v, 0, 100); }},
    };
    TakeTitleAndPlacement(g, r.title, r.placement);
    Walk(args, g);
    r.lines = MessageLines(g.texts);
    CheckMessageFits(r.lines, r.title, r.placement, GaugeShape());
    c.action = PxboxCommand::Action::Gauge;
}

void ParseInput(const std::vector<std::string>& args, PxboxCommand& c) {
    InputRequest& r = c.input;
    Grammar g;
    g.valued = {
        {"--text", [&](auto&, auto& v) { Text(r.text, v); }},
        {"--width", [&](auto& o, auto& v) { r.width = Number(o, v, 1, kWidestField); }},
        {"--max", [&](auto& o, auto& v) { r.maxLength = Number(o, v, 1, 32767); }},
        {"--scheme", [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
    };
    TakeTitleAndPlacement(g, r.title, r.placement);
    TakeTimeout(g, c);
    Walk(args, g);
    if (!g.texts.empty()) r.lines = MessageLines(g.texts);
    if (r.text.size() > static_cast<size_t>(r.maxLength))
        throw Failure{"--text: longer than --max " + std::to_string(r.maxLength)};
    const InputBoxLayout b = LayOutInputBox(r.lines, r.title, r.width, r.placement);
    if (r.lines.size() > 25) throw Failure{"too many lines for the screen"};
    CheckFits(b.top, b.left, b.bottom, b.right, !r.lines.empty(), "");
    c.action = PxboxCommand::Action::Input;
}

}  // namespace

PxboxCommand ParsePxboxArgs(const std::vector<std::string>& args, const ReadFile& readFile) {
    PxboxCommand c;
    try {
        if (args.empty()) throw Failure{std::string("no box named: ") + kBoxes};
        const std::string& box = args[0];
        if (auto asked = Asked(args)) {
            c.action = *asked;
            return c;
        }
        if (box == "choice")
            ParseChoice(args, c);
        else if (box == "list")
            ParseList(args, readFile, c);
        else if (box == "message")
            ParseMessage(args, c);
        else if (box == "gauge")
            ParseGauge(args, c);
        else if (box == "input")
            ParseInput(args, c);
        else
            throw Failure{"unknown box '" + box + "': " + kBoxes};
    } catch (const Failure& f) {
        c = PxboxCommand{};
        c.action = PxboxCommand::Action::Error;
        c.error = f.message;
    }
    return c;
}

}  // namespace portalix
