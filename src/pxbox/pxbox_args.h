// The command line of pxbox, the toolkit's boxes for shell scripts:
//   pxbox choice [options] LINE...   a two-choice prompt box
//   pxbox list [options] ITEM...     a pop-up list
//   pxbox message [options] LINE...  a framed text with one button
//   pxbox gauge [options] LINE...    a progress bar fed from standard input
//   pxbox input [options] [LINE...]  a one-line field to type a text in
//   pxbox menu [options] TAG TEXT... a list that prints the chosen tag
//   pxbox radiolist, checklist       the same with one mark, or many
//   pxbox password [options] [LINE...]  a field that shows marks for what is typed
//   pxbox info [options] LINE...     a framed text left on the screen
//   pxbox text [options] FILE        a file to scroll through
// Reading it is a pure function of the arguments (and of the item file's
// text, read through the caller), so a bad command line is reported before
// the terminal is touched.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pxbox/list_items.h"
#include "pxbox/tagged_items.h"

namespace portalix {

// Texts are held as the screen shows them (code page 437); message lines
// come wrapped to the width of the box.
struct ChoiceRequest {
    std::string title;
    std::string leftCaption = "Yes", leftKeys = "Yy";
    std::string rightCaption = "No", rightKeys = "Nn";
    int16_t scheme = 0;
    int16_t choice = 0;
    std::string placement = "0";
    std::vector<std::string> lines;
};

struct ListRequest {
    enum class Print { Index, Text };
    std::string title;
    int16_t pageSize = 0;  // 0: every item on one page
    int selection = 1;
    int16_t foreground = 0, background = 3, titleForeground = 15, titleBackground = 3;
    bool shadow = false;
    Print print = Print::Index;
    std::string placement = "0";
    ListItems items;
};

struct MessageRequest {
    std::string title;
    std::string button = "OK";
    int16_t scheme = 2;
    std::string placement = "0";
    std::vector<std::string> lines;
};

struct GaugeRequest {
    std::string title;
    int16_t scheme = 2;
    int16_t percent = 0;  // shown before the first line is read
    std::string placement = "0";
    std::vector<std::string> lines;
};

struct InputRequest {
    std::string title;
    std::string text;  // the text the field starts with
    int16_t width = 40;
    int16_t maxLength = 255;
    int16_t scheme = 2;
    std::string placement = "0";
    std::vector<std::string> lines;  // may be none: the field alone
};

// A menu, a radio list or a check list: the list's look (`look.items` and
// `look.print` unused), with tagged items.
struct TaggedListRequest {
    ListRequest look;
    TaggedItems items;
};

struct TextRequest {
    std::string title;
    std::string file;     // as given
    bool follow = false;  // shows what is added to the file as it grows
    std::string placement = "0";
};

struct PxboxCommand {
    enum class Action {
        Help,
        Version,
        Choice,
        List,
        Message,
        Gauge,
        Input,
        Menu,
        RadioList,
        CheckList,
        Password,
        Info,
        Text,
        Error
    };
    Action action = Action::Error;
    std::string error;  // what is wrong, for Action::Error
    // What the box did instead of what was asked, for standard error (a
    // --default no item reads: the first item).
    std::vector<std::string> notes;
    PageSize page;          // the page the box is laid out on
    double timeout = 0;     // seconds without a key before giving up; 0 never
    std::string backtitle;  // a line at the top of the screen, as the screen shows it
    ChoiceRequest choice;
    ListRequest list;
    MessageRequest message;  // and the info box's
    GaugeRequest gauge;
    InputRequest input;  // and the password's
    TaggedListRequest tagged;
    TextRequest text;
};

// Adds the items of a named file ("-" standard input), one a line, to
// `items`, reading at most `limit` bytes; the reason when it cannot.
using ReadFile = std::function<std::optional<std::string>(const std::string& name, uint64_t limit,
                                                          ListItems& items)>;

// The most bytes of items --file reads unless --max-input says otherwise:
// far more than a list to choose from, far less than a machine's memory.
inline constexpr uint64_t kDefaultMaxInput = 64 * 1024 * 1024;

// `args` without the program name.  `readFile` serves --file.  The box is
// laid out on `page`: 80x25, or as large as the terminal it is drawn on.
PxboxCommand ParsePxboxArgs(const std::vector<std::string>& args, const ReadFile& readFile = {},
                            PageSize page = {});

// Each box by name with the names of its options, in the order of its
// table: what the usage and the manual page must list.
std::vector<std::pair<std::string, std::vector<std::string>>> PxboxOptionNames();

extern const char* const kPxboxUsage;
extern const char* const kPxboxVersion;

}  // namespace portalix
