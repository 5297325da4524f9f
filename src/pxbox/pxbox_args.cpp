#include "pxbox/pxbox_args.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "command_line/option_walker.h"
#include "command_line/shown_input.h"
#include "pxbox/argument_text.h"
#include "pxbox/input_box.h"
#include "pxbox/message_box.h"
#include "pxbox/wrap_lines.h"
#include "toolkit/placement.h"
#include "toolkit/pop_list.h"
#include "toolkit/prompt_box.h"

namespace portalix {

namespace {

constexpr long kMostItems = ListItems::kMost;
// The list keeps its shown texts in one buffer that 32-bit offsets reach.
// They are never longer than the lines they come from without their line
// ends, so 4 GiB of lines (or one line of 4 GiB, cut) always fit.
constexpr uint64_t kMostInput = uint64_t{1} << 32;
// The widest message line: a box centred on the page has its columns less
// four inside its frame (76 on the 80 columns), and keeps a blank column
// either side of its text.
size_t WidestLine(PageSize page) {
    return static_cast<size_t>(page.columns - 6);
}

// The page as a message names it: "80x25".
std::string PageName(PageSize page) {
    return std::to_string(page.columns) + "x" + std::to_string(page.rows);
}
constexpr const char* kBoxes =
    "choice, list, message, gauge, input, menu, radiolist, checklist, password, info or text";
// A longest timeout that is still a number of seconds a clock can count.
constexpr double kLongestTimeout = 2147483.0;

// A file's name is shown whole up to the longest name a directory holds.
constexpr size_t kLongestShownName = 255;

// Caught in ParsePxboxArgs alone. It has no standard exception as its base, so others, such as a
// failed allocation, are not taken for a user's mistake.
struct Failure {
    std::string message;
};

// A text from the command line in a message: its control characters made
// visible, so that it cannot command the terminal the message goes to.
std::string Quoted(const std::string& text) {
    return "'" + ShownInput(text) + "'";
}

// The whole text must be the number: "12x", an empty text and a value too large for a long all
// give nothing. from_chars takes a minus but no plus, so a leading plus is stepped over first.
std::optional<long> WholeNumber(const std::string& text) {
    long value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

// `least` and `most` must lie within 16 bits, as the cast at the end relies on them.
int16_t Number(const std::string& option, const std::string& text, long least, long most) {
    const auto value = WholeNumber(text);
    if (!value) throw Failure{option + ": " + Quoted(text) + " is not a whole number"};
    if (*value < least || *value > most)
        throw Failure{option + ": " + ShownInput(text) + " is outside " + std::to_string(least) +
                      " to " + std::to_string(most)};
    return static_cast<int16_t>(*value);
}

// A number of bytes, in KiB, MiB or GiB with K, M or G after it.
uint64_t Bytes(const std::string& option, const std::string& text) {
    uint64_t unit = 1;
    std::string digits = text;
    if (!digits.empty()) {
        const char suffix =
            static_cast<char>(std::toupper(static_cast<unsigned char>(digits.back())));
        const size_t shift = suffix == 'K' ? 10 : suffix == 'M' ? 20 : suffix == 'G' ? 30 : 0;
        if (shift != 0) {
            unit = uint64_t{1} << shift;
            digits.pop_back();
        }
    }
    const auto value = WholeNumber(digits);
    if (!value) throw Failure{option + ": " + Quoted(text) + " is not a number of bytes"};
    // The limit is divided rather than the value multiplied, so the product cannot overflow. With
    // G the limit is 4, so "4G" passes and "5G" is refused; "64K" becomes 64 * 1024 = 65536.
    if (*value < 1 || static_cast<uint64_t>(*value) > kMostInput / unit)
        throw Failure{option + ": " + ShownInput(text) + " is outside 1 to 4G"};
    return static_cast<uint64_t>(*value) * unit;
}

double Seconds(const std::string& option, const std::string& text) {
    double value = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    // The fixed format stops at an exponent, so "1e3" fails for its unread rest. from_chars does
    // read "inf" and "nan", which is why the value is tested for being finite.
    if (ec != std::errc() || end != last || text.empty() || !std::isfinite(value) || value < 0 ||
        value > kLongestTimeout)
        throw Failure{option + ": " + Quoted(text) + " is not a number of seconds"};
    return value;
}

// Empty parts are kept, so "7,1,,14" has four parts and fails on the third, while a comma at the
// end makes a fifth. The order of `targets` is the order of the numbers in the option.
void Colours(const std::string& text, ListRequest& r) {
    std::vector<std::string> parts{""};
    for (char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() != 4)
        throw Failure{"--colours: " + Quoted(text) + " is not four numbers FG,BG,TFG,TBG"};
    int16_t* targets[] = {&r.foreground, &r.background, &r.titleForeground, &r.titleBackground};
    for (size_t i = 0; i < 4; ++i) *targets[i] = Number("--colours", parts[i], 0, 15);
}

ListRequest::Print PrintChoice(const std::string& text) {
    if (text == "index") return ListRequest::Print::Index;
    if (text == "text") return ListRequest::Print::Text;
    throw Failure{"--print: " + Quoted(text) + " is neither index nor text"};
}

// A placement as the toolkit reads it.  A script gives ROW:COLUMN as the
// cell of the frame's top left corner; the toolkit's column is the first
// one inside the frame.
std::string PlacementOption(const std::string& text, PageSize page) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        const auto quadrant = WholeNumber(text);
        if (!quadrant || *quadrant < 0 || *quadrant > 4)
            throw Failure{"--placement: " + Quoted(text) + " is not 0-4 or ROW:COLUMN"};
        return std::to_string(*quadrant);
    }
    const auto row = WholeNumber(text.substr(0, colon));
    const auto column = WholeNumber(text.substr(colon + 1));
    if (!row || !column)
        throw Failure{"--placement: " + Quoted(text) + " is not 0-4 or ROW:COLUMN"};
    if (*row < 1 || *row > page.rows - 1 || *column < 1 || *column > page.columns - 1)
        throw Failure{"--placement: " + ShownInput(text) + " is outside the " + PageName(page) +
                      " screen"};
    return std::to_string(*row) + ":" + std::to_string(*column + 1);
}

constexpr Option::Takes kValue = Option::Takes::Value;

// What a box's command line gives besides its request's fields.
struct Given {
    std::vector<std::string> texts;  // as given
    std::optional<std::string> file, wanted;
    bool selected = false;
    uint64_t maxInput = kDefaultMaxInput;
    std::vector<std::string> on;  // tags marked at the start
};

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

std::vector<std::string> MessageLines(const std::vector<std::string>& given, PageSize page) {
    if (given.empty()) throw Failure{"no message lines given"};
    std::vector<std::string> lines;
    for (const auto& line : given) lines.push_back(ArgumentText(line));
    return WrapLines(lines, WidestLine(page));
}

// The frame, with the shadow below and left of it when there is one, must
// lie on the page.
bool Fits(int top, int left, int bottom, int right, bool shadow, PageSize page) {
    const int lowest = shadow ? bottom + 2 : bottom + 1;
    return top - 1 >= 1 && lowest <= page.rows && left - 1 >= 1 && right + 1 <= page.columns;
}

void CheckFits(int top, int left, int bottom, int right, bool shadow, PageSize page,
               const char* hint) {
    if (!Fits(top, left, bottom, right, shadow, page))
        throw Failure{"the box does not fit the " + PageName(page) + " screen" + hint};
}

void CheckLineCount(size_t lines, PageSize page) {
    if (lines > static_cast<size_t>(page.rows)) throw Failure{"too many lines for the screen"};
}

void CheckChoiceFits(const ChoiceRequest& r, PageSize page) {
    CheckLineCount(r.lines.size(), page);
    // Two captions side by side with their frames and the gap between them.
    const size_t widestCaption = (WidestLine(page) - 8) / 2;
    for (const auto* caption : {&r.leftCaption, &r.rightCaption})
        if (caption->size() > widestCaption)
            throw Failure{"a caption longer than " + std::to_string(widestCaption) + " characters"};
    std::string title = r.title, left = r.leftCaption, right = r.rightCaption;
    const auto lastLine = static_cast<int16_t>(r.lines.size() - 1);
    const ChoiceBoxLayout b = LayOutChoiceBox(
        lastLine, TextArray(0, r.lines), ReadPlacement(r.placement, 1, page), title, left, right);
    CheckFits(b.top, b.left, b.bottom, b.right, true, page, "");
}

void CheckListFits(const ListRequest& r, const TextSource& items, PageSize page) {
    const int count = items.size();
    const auto layOut = [&](const Placement& placement) {
        // More rows than the page's never fit.
        int shown = std::min(r.pageSize == 0 ? count : r.pageSize, page.rows);
        return LayOutLongPopList(r.title, shown, count, TextArray(0, items), placement);
    };
    const PopListLayout b = layOut(ReadPlacement(r.placement, 2, page));
    if (Fits(b.top, b.left, b.bottom, b.right, r.shadow, page)) return;
    // Too long for the page even at its centre (more than 20 items on
    // 80x25): a page at a time would do.
    const PopListLayout centred = layOut(Placement::Quadrant(0, page));
    const bool tooLong = r.pageSize == 0 && (centred.top - 1 < 1 || centred.bottom + 1 > page.rows);
    CheckFits(b.top, b.left, b.bottom, b.right, r.shadow, page,
              tooLong ? " (--page shows a long list a page at a time)" : "");
}

void CheckMessageFits(const std::vector<std::string>& lines, const std::string& title,
                      const std::string& placement, const MessageBoxShape& shape, PageSize page) {
    CheckLineCount(lines.size(), page);
    const MessageBoxLayout b = LayOutMessageBox(lines, title, placement, shape, page);
    CheckFits(b.top, b.left, b.bottom, b.right, true, page, "");
}

void TakeTimeout(OptionTable& options, PxboxCommand& c) {
    options.push_back({"--timeout", kValue, [&](auto& o, auto& v) { c.timeout = Seconds(o, v); }});
}

void TakeBacktitle(OptionTable& options, PxboxCommand& c) {
    options.push_back({"--backtitle", kValue, [&](auto&, auto& v) {
                           c.backtitle = Cut(ArgumentText(v), c.page.columns - 2);
                       }});
}

void TakeTitleAndPlacement(OptionTable& options, std::string& title, std::string& placement,
                           const PageSize& page) {
    options.push_back({"--title", kValue,
                       [&](auto&, auto& v) { title = Cut(ArgumentText(v), WidestLine(page)); }});
    options.push_back(
        {"--placement", kValue, [&](auto&, auto& v) { placement = PlacementOption(v, page); }});
}

OptionTable ChoiceOptions(PxboxCommand& c, Given&) {
    ChoiceRequest& r = c.choice;
    OptionTable options = {
        {"--left", kValue, [&](auto&, auto& v) { Text(r.leftCaption, v); }},
        {"--left-keys", kValue, [&](auto&, auto& v) { Text(r.leftKeys, v); }},
        {"--right", kValue, [&](auto&, auto& v) { Text(r.rightCaption, v); }},
        {"--right-keys", kValue, [&](auto&, auto& v) { Text(r.rightKeys, v); }},
        {"--scheme", kValue, [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
        // Only the two buttons: the answer printed is then 0, 1 or -1, and -1
        // means a cancel.
        {"--choice", kValue, [&](auto& o, auto& v) { r.choice = Number(o, v, 0, 1); }},
    };
    TakeTitleAndPlacement(options, r.title, r.placement, c.page);
    TakeTimeout(options, c);
    TakeBacktitle(options, c);
    return options;
}

void FinishChoice(PxboxCommand& c, Given& g, const ReadFile&) {
    ChoiceRequest& r = c.choice;
    r.lines = MessageLines(g.texts, c.page);
    CheckChoiceFits(r, c.page);
    c.action = PxboxCommand::Action::Choice;
}

// What a list and the lists with tags take alike.
void TakeListLook(OptionTable& options, ListRequest& r, Given& g, const PageSize& page) {
    options.insert(
        options.end(),
        {
            {"--title", kValue,
             [&](auto&, auto& v) { r.title = Cut(ArgumentText(v), ListItems::WidestOn(page)); }},
            {"--page", kValue, [&](auto& o, auto& v) { r.pageSize = Number(o, v, 1, 32767); }},
            {"--default", kValue, [&](auto&, auto& v) { g.wanted = v; }},
            {"--colours", kValue, [&](auto&, auto& v) { Colours(v, r); }},
            {"--file", kValue, [&](auto&, auto& v) { g.file = v; }},
            {"--max-input", kValue, [&](auto& o, auto& v) { g.maxInput = Bytes(o, v); }},
            {"--placement", kValue,
             [&](auto&, auto& v) { r.placement = PlacementOption(v, page); }},
            {"--shadow", &r.shadow},
        });
}

OptionTable ListOptions(PxboxCommand& c, Given& g) {
    ListRequest& r = c.list;
    OptionTable options = {
        {"--select", kValue,
         [&](auto& o, auto& v) {
             const auto item = WholeNumber(v);
             if (!item) throw Failure{o + ": " + Quoted(v) + " is not a whole number"};
             if (*item < 1 || *item > kMostItems)
                 throw Failure{o + ": " + ShownInput(v) + " is no item's number (1 is the first)"};
             r.selection = static_cast<int>(*item);
             g.selected = true;
         }},
        {"--print", kValue, [&](auto&, auto& v) { r.print = PrintChoice(v); }},
    };
    TakeListLook(options, r, g, c.page);
    TakeTimeout(options, c);
    TakeBacktitle(options, c);
    return options;
}

// The item --default names, counted from 1; one no item reads falls back
// to the first, as a script that remembers the last choice needs, with a
// note that says so.
template <typename Items>
int WantedItem(const Items& items, const std::string& wanted, std::vector<std::string>& notes) {
    const int k = items.find(wanted);
    if (k >= 0) return k + 1;
    notes.push_back("--default: no item is " + Quoted(wanted) + ", the first is highlighted");
    return 1;
}

// The lines of --file, or the words given, into `items`.
void ReadItems(const Given& g, const ReadFile& readFile, ListItems& items) {
    if (g.file) {
        if (!g.texts.empty()) throw Failure{"items given both on the command line and by --file"};
        const auto failure = readFile ? readFile(*g.file, g.maxInput, items)
                                      : std::optional<std::string>("nothing can be read");
        if (failure)
            throw Failure{"--file: " + ShownInput(*g.file, kLongestShownName) + ": " + *failure};
    } else {
        for (const auto& text : g.texts) items.add(text);
    }
    if (items.empty()) throw Failure{"no items given"};
    if (items.size() > kMostItems)
        throw Failure{"too many items: a list holds at most " + std::to_string(kMostItems)};
}

// A list that scrolls shows its scroll marks, seven columns, inside its
// frame: a narrower list is widened by blanks around its title.  Then the
// list must fit the screen.
void FinishListLook(ListRequest& r, const TextSource& items, PageSize page) {
    constexpr size_t kMarksWidth = 7;
    const bool scrolls = r.pageSize != 0 && r.pageSize < items.size();
    if (scrolls && r.title.size() < kMarksWidth) {
        size_t widest = r.title.size();
        for (int k = 0; k < items.size() && widest < kMarksWidth; ++k)
            widest = std::max(widest, items.text(k).size());
        if (widest < kMarksWidth) {
            const size_t front = (kMarksWidth - r.title.size()) / 2;
            r.title = std::string(front, ' ') + r.title;
            r.title.resize(kMarksWidth, ' ');
        }
    }
    CheckListFits(r, items, page);
}

void FinishList(PxboxCommand& c, Given& g, const ReadFile& readFile) {
    ListRequest& r = c.list;
    r.items = ListItems(ListItems::WidestOn(c.page));
    ReadItems(g, readFile, r.items);
    if (g.selected && g.wanted) throw Failure{"--select and --default both given"};
    if (r.selection > r.items.size())
        throw Failure{"--select: " + std::to_string(r.selection) + " is beyond the last item, " +
                      std::to_string(r.items.size())};
    if (g.wanted) r.selection = WantedItem(r.items, *g.wanted, c.notes);
    FinishListLook(r, r.items, c.page);
    c.action = PxboxCommand::Action::List;
}

template <TaggedItems::Marks kMarks>
OptionTable TaggedOptions(PxboxCommand& c, Given& g) {
    c.tagged.items = TaggedItems(kMarks, ListItems::WidestOn(c.page));
    OptionTable options;
    if (kMarks != TaggedItems::Marks::None)
        options.push_back({"--on", kValue, [&](auto&, auto& v) { g.on.push_back(v); }});
    TakeListLook(options, c.tagged.look, g, c.page);
    TakeTimeout(options, c);
    TakeBacktitle(options, c);
    return options;
}

// Items in pairs, TAG TEXT, on the command line; from a file one a line,
// the tag before the first tab and the text after it.
void FinishTagged(PxboxCommand& c, Given& g, const ReadFile& readFile) {
    TaggedItems& items = c.tagged.items;
    if (g.file) {
        ListItems lines;
        ReadItems(g, readFile, lines);
        for (int k = 0; k < lines.size(); ++k) {
            const std::string line = lines.given(k);
            const size_t tab = std::min(line.find('\t'), line.size());
            items.add(line.substr(0, tab), tab < line.size() ? line.substr(tab + 1) : "");
        }
    } else {
        if (g.texts.size() % 2 != 0)
            throw Failure{"items come in pairs, TAG TEXT: " + Quoted(g.texts.back()) +
                          " has no text"};
        for (size_t i = 0; i < g.texts.size(); i += 2) items.add(g.texts[i], g.texts[i + 1]);
    }
    if (items.empty()) throw Failure{"no items given"};
    if (items.marks() == TaggedItems::Marks::One && g.on.size() > 1)
        throw Failure{"--on given more than once: a radio list marks one item"};
    // A remembered mark whose item is gone is no reason to stop the script.
    for (const auto& tag : g.on) {
        const int k = items.find(tag);
        if (k >= 0)
            items.setOn(k);
        else
            c.notes.push_back("--on: no item's tag is " + Quoted(tag) + ", none is marked for it");
    }
    if (g.wanted) c.tagged.look.selection = WantedItem(items, *g.wanted, c.notes);
    FinishListLook(c.tagged.look, items, c.page);
    c.action = items.marks() == TaggedItems::Marks::None  ? PxboxCommand::Action::Menu
               : items.marks() == TaggedItems::Marks::One ? PxboxCommand::Action::RadioList
                                                          : PxboxCommand::Action::CheckList;
}

OptionTable MessageOptions(PxboxCommand& c, Given&) {
    MessageRequest& r = c.message;
    OptionTable options = {
        {"--button", kValue,
         [&](auto&, auto& v) { r.button = Cut(ArgumentText(v), WidestLine(c.page) - 4); }},
        {"--scheme", kValue, [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
    };
    TakeTitleAndPlacement(options, r.title, r.placement, c.page);
    TakeTimeout(options, c);
    TakeBacktitle(options, c);
    return options;
}

void FinishMessage(PxboxCommand& c, Given& g, const ReadFile&) {
    MessageRequest& r = c.message;
    r.lines = MessageLines(g.texts, c.page);
    CheckMessageFits(r.lines, r.title, r.placement, MessageShape(r.button), c.page);
    c.action = PxboxCommand::Action::Message;
}

// A message without a button, left on the screen: no keys, no timeout.
OptionTable InfoOptions(PxboxCommand& c, Given&) {
    MessageRequest& r = c.message;
    OptionTable options = {
        {"--scheme", kValue, [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
    };
    TakeTitleAndPlacement(options, r.title, r.placement, c.page);
    TakeBacktitle(options, c);
    return options;
}

void FinishInfo(PxboxCommand& c, Given& g, const ReadFile&) {
    MessageRequest& r = c.message;
    r.lines = MessageLines(g.texts, c.page);
    CheckMessageFits(r.lines, r.title, r.placement, InfoShape(), c.page);
    c.action = PxboxCommand::Action::Info;
}

OptionTable GaugeOptions(PxboxCommand& c, Given&) {
    GaugeRequest& r = c.gauge;
    OptionTable options = {
        {"--scheme", kValue, [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
        {"--percent", kValue, [&](auto& o, auto& v) { r.percent = Number(o, v, 0, 100); }},
    };
    TakeTitleAndPlacement(options, r.title, r.placement, c.page);
    TakeBacktitle(options, c);
    return options;
}

void FinishGauge(PxboxCommand& c, Given& g, const ReadFile&) {
    GaugeRequest& r = c.gauge;
    r.lines = MessageLines(g.texts, c.page);
    CheckMessageFits(r.lines, r.title, r.placement, GaugeShape(), c.page);
    c.action = PxboxCommand::Action::Gauge;
}

// A password has no --text: a text given on the command line is in the
// process list for every user of the machine to read.
template <bool kPassword>
OptionTable InputOptions(PxboxCommand& c, Given&) {
    InputRequest& r = c.input;
    OptionTable options = {
        {"--width", kValue,
         [&](auto& o, auto& v) { r.width = Number(o, v, 1, WidestInputBox(c.page)); }},
        {"--max", kValue, [&](auto& o, auto& v) { r.maxLength = Number(o, v, 1, 32767); }},
        {"--scheme", kValue, [&](auto& o, auto& v) { r.scheme = Number(o, v, -32768, 32767); }},
    };
    if (!kPassword) options.push_back({"--text", kValue, [&](auto&, auto& v) { Text(r.text, v); }});
    TakeTitleAndPlacement(options, r.title, r.placement, c.page);
    TakeTimeout(options, c);
    TakeBacktitle(options, c);
    return options;
}

template <bool kPassword>
void FinishInput(PxboxCommand& c, Given& g, const ReadFile&) {
    InputRequest& r = c.input;
    if (!g.texts.empty()) r.lines = MessageLines(g.texts, c.page);
    if (r.text.size() > static_cast<size_t>(r.maxLength))
        throw Failure{"--text: longer than --max " + std::to_string(r.maxLength)};
    const InputBoxLayout b = LayOutInputBox(r.lines, r.title, r.width, r.placement, c.page);
    CheckLineCount(r.lines.size(), c.page);
    CheckFits(b.top, b.left, b.bottom, b.right, !r.lines.empty(), c.page, "");
    c.action = kPassword ? PxboxCommand::Action::Password : PxboxCommand::Action::Input;
}

OptionTable TextOptions(PxboxCommand& c, Given&) {
    TextRequest& r = c.text;
    OptionTable options = {{"--follow", &r.follow}};
    TakeTitleAndPlacement(options, r.title, r.placement, c.page);
    TakeTimeout(options, c);
    TakeBacktitle(options, c);
    return options;
}

void FinishText(PxboxCommand& c, Given& g, const ReadFile&) {
    if (g.texts.size() != 1) throw Failure{"text shows one file: name it"};
    c.text.file = g.texts[0];
    c.action = PxboxCommand::Action::Text;
}

// A box: the options its command line takes, and what makes its request
// of the words once they are read.
struct Box {
    const char* name;
    // Binds the callbacks to the `c` and `g` passed in; `finish` must later get the same two.
    OptionTable (*options)(PxboxCommand& c, Given& g);
    void (*finish)(PxboxCommand& c, Given& g, const ReadFile& readFile);
};

constexpr Box kBoxTable[] = {
    {"choice", ChoiceOptions, FinishChoice},
    {"list", ListOptions, FinishList},
    {"message", MessageOptions, FinishMessage},
    {"gauge", GaugeOptions, FinishGauge},
    {"input", InputOptions<false>, FinishInput<false>},
    {"menu", TaggedOptions<TaggedItems::Marks::None>, FinishTagged},
    {"radiolist", TaggedOptions<TaggedItems::Marks::One>, FinishTagged},
    {"checklist", TaggedOptions<TaggedItems::Marks::Many>, FinishTagged},
    {"password", InputOptions<true>, FinishInput<true>},
    {"info", InfoOptions, FinishInfo},
    {"text", TextOptions, FinishText},
};

}  // namespace

PxboxCommand ParsePxboxArgs(const std::vector<std::string>& args, const ReadFile& readFile,
                            PageSize page) {
    PxboxCommand c;
    c.page = page;
    try {
        if (args.empty()) throw Failure{std::string("no box named: ") + kBoxes};
        if (auto asked = FirstAsked(args)) {
            c.action =
                *asked == "--version" ? PxboxCommand::Action::Version : PxboxCommand::Action::Help;
            return c;
        }
        const std::string& name = args[0];
        const Box* box = std::find_if(std::begin(kBoxTable), std::end(kBoxTable),
                                      [&](const Box& b) { return name == b.name; });
        if (box == std::end(kBoxTable))
            throw Failure{"unknown box " + Quoted(name) + ": " + kBoxes};
        Given given;
        const OptionTable options = box->options(c, given);
        WalkedWords walked = WalkOptions(std::span(args).subspan(1), options, DashWords::AreTexts);
        if (walked.error) throw Failure{OptionErrorMessage(*walked.error)};
        given.texts = std::move(walked.texts);
        box->finish(c, given, readFile);
    } catch (const Failure& f) {
        c = PxboxCommand{};
        c.action = PxboxCommand::Action::Error;
        c.error = f.message;
    }
    return c;
}

// Takes the names from the same tables the parser walks, so the two cannot differ. The callbacks
// are bound to scratch objects and never called; the boxes come in the order of kBoxTable.
std::vector<std::pair<std::string, std::vector<std::string>>> PxboxOptionNames() {
    std::vector<std::pair<std::string, std::vector<std::string>>> boxes;
    for (const Box& box : kBoxTable) {
        PxboxCommand scratch;
        Given given;
        std::vector<std::string> names;
        for (const Option& option : box.options(scratch, given)) names.push_back(option.name);
        boxes.emplace_back(box.name, std::move(names));
    }
    return boxes;
}

}  // namespace portalix
