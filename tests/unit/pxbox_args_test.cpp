/*
 * Parses command lines given as word lists and checks the request they fill in, or the exact error
 * message. The action of the result tells which request member holds the answer, so a test checks
 * it first and prints the error when it is wrong. Item files are replaced by reader functions that
 * fill the item list from strings, so no test reads the disk. The later tests cover fallbacks that
 * leave a note instead of an error, control characters in messages, and the limits of size and
 * count.
 */
#include "pxbox/pxbox_args.h"

#include <gtest/gtest.h>

#include "pxbox/item_file.h"
#include "unicode/utf8.h"

namespace portalix {
namespace {

using Action = PxboxCommand::Action;
using Args = std::vector<std::string>;

TEST(PxboxArgs, ChoiceDefaultsAndOptions) {
    PxboxCommand c = ParsePxboxArgs({"choice", "Save?"});
    ASSERT_EQ(c.action, Action::Choice) << c.error;
    EXPECT_EQ(c.choice.leftCaption, "Yes");
    EXPECT_EQ(c.choice.leftKeys, "Yy");
    EXPECT_EQ(c.choice.rightCaption, "No");
    EXPECT_EQ(c.choice.rightKeys, "Nn");
    EXPECT_EQ(c.choice.scheme, 0);
    EXPECT_EQ(c.choice.choice, 0);
    EXPECT_EQ(c.choice.placement, "0");
    EXPECT_EQ(c.choice.lines, Args{"Save?"});

    // An option's value may be the next word or follow an equals sign, and both forms are mixed
    // here. After "--" the words are message lines, so "--two" and "-h" are text and no options.
    c = ParsePxboxArgs({"choice", "--title", "Quit", "--left=OK", "--left-keys", "Oo", "--right",
                        "Cancel", "--right-keys=Cc", "--scheme", "7", "--choice", "1",
                        "--placement", "3:10", "one", "--", "--two", "-h"});
    ASSERT_EQ(c.action, Action::Choice) << c.error;
    EXPECT_EQ(c.choice.title, "Quit");
    EXPECT_EQ(c.choice.leftCaption, "OK");
    EXPECT_EQ(c.choice.leftKeys, "Oo");
    EXPECT_EQ(c.choice.rightCaption, "Cancel");
    EXPECT_EQ(c.choice.rightKeys, "Cc");
    EXPECT_EQ(c.choice.scheme, 7);
    EXPECT_EQ(c.choice.choice, 1);
    EXPECT_EQ(c.choice.placement, "3:11");  // the frame's corner, the toolkit's first column
    EXPECT_EQ(c.choice.lines, (Args{"one", "--two", "-h"}));
}

TEST(PxboxArgs, ListDefaultsAndOptions) {
    PxboxCommand c = ParsePxboxArgs({"list", "a", "b"});
    ASSERT_EQ(c.action, Action::List) << c.error;
    // 0 stands for no --page given; it cannot be asked for, since --page 0 is an error.
    EXPECT_EQ(c.list.pageSize, 0);
    EXPECT_EQ(c.list.selection, 1);
    EXPECT_FALSE(c.list.shadow);
    EXPECT_EQ(c.list.placement, "0");
    EXPECT_EQ(c.list.items.shownTexts(), (Args{"a", "b"}));
    EXPECT_EQ(c.list.print, ListRequest::Print::Index);
    EXPECT_EQ(c.timeout, 0);

    // The four colours are the items' foreground and background, then the title's.
    c = ParsePxboxArgs({"list", "--page", "5", "--select", "2", "--colours", "15,1,14,4",
                        "--shadow", "--placement", "2", "--title", "Pick", "--print", "text",
                        "--timeout", "2.5", "x", "y"});
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.pageSize, 5);
    EXPECT_EQ(c.list.selection, 2);
    EXPECT_EQ(c.list.print, ListRequest::Print::Text);
    // 2.5 has an exact binary form, so comparing for equality works.
    EXPECT_EQ(c.timeout, 2.5);
    EXPECT_EQ(c.list.foreground, 15);
    EXPECT_EQ(c.list.background, 1);
    EXPECT_EQ(c.list.titleForeground, 14);
    EXPECT_EQ(c.list.titleBackground, 4);
    EXPECT_TRUE(c.list.shadow);
    EXPECT_EQ(c.list.placement, "2");
    EXPECT_EQ(c.list.title, "Pick");
}

TEST(PxboxArgs, HelpAndVersionWherever) {
    // Help wins over the rest of the line: "--page x" would be an error by itself, and "choice"
    // without a box text is not needed to be complete.
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"list", "--help"},
                             Args{"choice", "a", "-h"}, Args{"list", "--page", "x", "--help"}}) {
        EXPECT_EQ(ParsePxboxArgs(args).action, Action::Help);
    }
    for (const Args& args : {Args{"--version"}, Args{"gauge", "--version"}})
        EXPECT_EQ(ParsePxboxArgs(args).action, Action::Version);
    // Behind "--" the word is an item, so the list is not empty and no version is asked for.
    EXPECT_EQ(ParsePxboxArgs({"list", "--", "--version"}).action, Action::List);
}

TEST(PxboxArgs, TextsAreShownInCodePage437) {
    PxboxCommand c = ParsePxboxArgs({"list", "Café", "\xE2\x98\xBA", "tab\there", "\xFF", "€"});
    ASSERT_EQ(c.action, Action::List) << c.error;
    // The accented e is 0x82 in code page 437 and the smiling face is 0x01. A tab becomes a blank.
    // The lone byte 0xFF is no UTF-8 and the euro sign has no place in the code page, so both
    // become a question mark.
    EXPECT_EQ(c.list.items.shownTexts(), (Args{"Caf\x82", "\x01", "tab here", "?", "?"}));
}

// A file reader that gives `text`, or refuses it when it is over the limit.
ReadFile Giving(const std::string& text) {
    // The reader is called after this function has returned, so it holds its own copy of the text.
    // It returns nothing on success and the error text on failure.
    return
        [text](const std::string&, uint64_t limit, ListItems& items) -> std::optional<std::string> {
            // A text of just the limit passes. The check comes before the items are touched, so a
            // refused text adds none.
            if (text.size() > limit) return TooMuchInput(limit);
            ItemLines lines(items);
            lines.take(text);
            lines.finish();
            return std::nullopt;
        };
}

// A file reader over fixtures: "-" and "items" hold texts, others fail.
std::optional<std::string> Fixture(const std::string& name, uint64_t limit, ListItems& items) {
    // Covers three line forms at once: one ended by carriage return and newline, an empty one,
    // which counts as an item, and a last one without a newline.
    if (name == "-") return Giving("Hydrogen\r\nHelium\n\nLithium")(name, limit, items);
    if (name == "items") return Giving("one\ntwo\n")(name, limit, items);
    // The parser puts "--file: " and the name in front of this text.
    return "No such file or directory";
}

TEST(PxboxArgs, ListItemsFromAFileDefaultAndPrint) {
    PxboxCommand c = ParsePxboxArgs({"list", "--file", "-", "--default", "Lithium"}, Fixture);
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.items.shownTexts(), (Args{"Hydrogen", "Helium", "", "Lithium"}));
    // The empty third line counts, so Lithium is item 4.
    EXPECT_EQ(c.list.selection, 4);
    c = ParsePxboxArgs({"list", "--file=items"}, Fixture);
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.items.shownTexts(), (Args{"one", "two"}));
    // A default is matched as given, before it is made a screen text.
    c = ParsePxboxArgs({"list", "--default", "Café", "Tea", "Café"});
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.selection, 2);
}

// The limit the reader is handed: 64 MiB unless --max-input raises it, with
// K, M and G as powers of 1024 and up to 4G.
TEST(PxboxArgs, MaxInputIsTheLimitOfTheFileRead) {
    // 4G is 4294967296, one more than 32 bits can hold, so the limit has to be carried in 64 bits
    // and the shift has to start from a 64-bit 4. The small k shows that the unit may be in either
    // case.
    const std::pair<Args, uint64_t> cases[] = {
        {{}, 64u << 20},
        {{"--max-input", "100"}, 100},
        {{"--max-input=2k"}, 2048},
        {{"--max-input", "512M"}, 512u << 20},
        {{"--max-input", "4G"}, uint64_t{4} << 30},
    };
    for (const auto& [options, limit] : cases) {
        // 0 is below the smallest limit allowed, so a reader that was not called shows up.
        uint64_t handed = 0;
        Args args{"list", "--file", "items"};
        args.insert(args.end(), options.begin(), options.end());
        const PxboxCommand c =
            ParsePxboxArgs(args, [&](const std::string& name, uint64_t given, ListItems& items) {
                handed = given;
                return Fixture(name, given, items);
            });
        ASSERT_EQ(c.action, Action::List) << c.error;
        EXPECT_EQ(handed, limit) << ::testing::PrintToString(options);
    }
}

TEST(PxboxArgs, LongTextsWrapOrAreCut) {
    // This text has 70 + 1 + 10 + 2 = 83 characters and a message line holds 74. It breaks at the
    // blank after the a's, since the b's would end at 81. The 80 x's have no blank and are split
    // into 74 and 6. The second text starts on a line of its own, although it could not have
    // filled up the first.
    const std::string words = std::string(70, 'a') + " " + std::string(10, 'b') + " c";
    PxboxCommand c = ParsePxboxArgs({"choice", words, std::string(80, 'x')});
    ASSERT_EQ(c.action, Action::Choice) << c.error;
    EXPECT_EQ(c.choice.lines, (Args{std::string(70, 'a'), std::string(10, 'b') + " c",
                                    std::string(74, 'x'), "xxxxxx"}));
    // Items of the full 78 columns inside the frame fit; longer ones are cut.
    c = ParsePxboxArgs({"list", std::string(78, 'w'), std::string(79, 'v')});
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.items.shown(0), std::string(78, 'w'));
    EXPECT_EQ(c.list.items.shown(1), std::string(77, 'v') + ListItems::kCutMark);
    EXPECT_EQ(c.list.items.given(1), std::string(79, 'v'));
    c = ParsePxboxArgs({"message", "--title", std::string(90, 't'), words});
    ASSERT_EQ(c.action, Action::Message) << c.error;
    // A title is cut to the width of a message line, while the same words as message text wrap.
    EXPECT_EQ(c.message.title.size(), 74u);
    EXPECT_EQ(c.message.lines.size(), 2u);
}

TEST(PxboxArgs, ANarrowPagedListIsWidenedForItsScrollMarks) {
    // The scroll marks take 7 columns. Three items on a page of 2 scroll, so the title is padded
    // to 7 to widen the list: "ab" gets 2 blanks before it and 3 after. With a page of 3 nothing
    // scrolls and the title stays as it was.
    PxboxCommand c = ParsePxboxArgs({"list", "--page", "2", "a", "b", "c"});
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.title, "       ");
    c = ParsePxboxArgs({"list", "--page", "2", "--title", "ab", "a", "b", "c"});
    EXPECT_EQ(c.list.title, "  ab   ");
    c = ParsePxboxArgs({"list", "--page", "3", "a", "b", "c"});  // no marks
    EXPECT_EQ(c.list.title, "");
}

TEST(PxboxArgs, PlacementIsTheFramesCorner) {
    struct Case {
        // The user names the frame's corner, while the toolkit wants the first column inside the
        // frame, so the column grows by one and the row stays. A single digit names a set position
        // and passes through unchanged; a plus sign before the row is dropped.
        Args args;
        std::string placement;
    } cases[] = {
        {{"list", "--placement", "1:1", "a"}, "1:2"},  {{"choice", "--placement", "3", "a"}, "3"},
        {{"message", "--placement=+2:5", "a"}, "2:6"}, {{"gauge", "--placement", "4", "a"}, "4"},
        {{"input", "--placement", "3:7"}, "3:8"},
    };
    for (const auto& c : cases) {
        const PxboxCommand r = ParsePxboxArgs(c.args);
        ASSERT_NE(r.action, Action::Error) << r.error;
        // The actions fill different requests, so the placement must be read from the one that
        // belongs to the action. Message is what remains after the four tests.
        const std::string& placement = r.action == Action::List     ? r.list.placement
                                       : r.action == Action::Choice ? r.choice.placement
                                       : r.action == Action::Gauge  ? r.gauge.placement
                                       : r.action == Action::Input  ? r.input.placement
                                                                    : r.message.placement;
        EXPECT_EQ(placement, c.placement);
    }
    // A list of the widest items fits with its frame at the first column.
    EXPECT_EQ(ParsePxboxArgs({"list", "--placement", "1:1", std::string(78, 'w')}).action,
              Action::List);
}

TEST(PxboxArgs, BadArgumentsAreNamed) {
    // With no --page all 21 items would have to be shown at once, and the message then points to
    // that option.
    std::vector<std::string> many{"list"};
    for (int i = 0; i < 21; ++i) many.push_back("item");
    struct Case {
        // Many values lie just past a bound: 73 for 72, 101 for 100, 16 for 15, and 7 bytes for a
        // file of 8. For a list with 78-column items the frame makes 80, so it fits at column 1
        // and not at column 2. Column 80 is refused because the text would start in column 81.
        Args args;
        // The whole message is compared, so a change of wording or of a range has to be made here
        // too. Values are quoted as typed, before any change such as the added column.
        std::string message;
    } cases[] = {
        {{},
         "no box named: choice, list, message, gauge, input, menu, radiolist, checklist, password, "
         "info or text"},
        {{"dialog", "a"},
         "unknown box 'dialog': choice, list, message, gauge, input, menu, radiolist, checklist, "
         "password, info or text"},
        {{"menu", "a"}, "items come in pairs, TAG TEXT: 'a' has no text"},
        {{"menu", "--file", "items", "a", "b"},
         "items given both on the command line and by --file"},
        {{"radiolist", "--on", "a", "--on", "b", "a", "x", "b", "y"},
         "--on given more than once: a radio list marks one item"},
        {{"password", "--text", "secret"}, "unknown option --text"},
        {{"info", "--timeout", "1", "a"}, "unknown option --timeout"},
        {{"text"}, "text shows one file: name it"},
        {{"text", "a", "b"}, "text shows one file: name it"},
        {{"input", "--width", "73"}, "--width: 73 is outside 1 to 72"},
        {{"input", "--max", "0"}, "--max: 0 is outside 1 to 32767"},
        {{"input", "--max", "2", "--text", "abc"}, "--text: longer than --max 2"},
        {{"input", "--placement", "24:1"}, "the box does not fit the 80x25 screen"},
        {{"input", "--placement", "20:1", "a"}, "the box does not fit the 80x25 screen"},
        {{"choice"}, "no message lines given"},
        {{"message", "--button", "OK"}, "no message lines given"},
        {{"list", "--shadow"}, "no items given"},
        {{"list", "--bogus", "a"}, "unknown option --bogus"},
        {{"gauge", "--timeout", "3", "a"}, "unknown option --timeout"},
        {{"list", "a", "--title"}, "--title needs a value"},
        {{"list", "--shadow=1", "a"}, "--shadow takes no value"},
        {{"list", "--page", "five", "a"}, "--page: 'five' is not a whole number"},
        {{"list", "--page", "0", "a"}, "--page: 0 is outside 1 to 32767"},
        {{"list", "--select", "1.5", "a"}, "--select: '1.5' is not a whole number"},
        {{"list", "--select", "0", "a"}, "--select: 0 is no item's number (1 is the first)"},
        {{"list", "--select", "3", "a", "b"}, "--select: 3 is beyond the last item, 2"},
        {{"list", "--select", "1", "--default", "a", "a"}, "--select and --default both given"},
        {{"list", "--print", "name", "a"}, "--print: 'name' is neither index nor text"},
        {{"list", "--file", "missing"}, "--file: missing: No such file or directory"},
        {{"list", "--file", "items", "a"}, "items given both on the command line and by --file"},
        {{"list", "--file", "items", "--max-input", "7"},
         "--file: items: more than 7 bytes of items (--max-input raises the limit)"},
        {{"list", "--max-input", "0", "a"}, "--max-input: 0 is outside 1 to 4G"},
        {{"list", "--max-input", "4097M", "a"}, "--max-input: 4097M is outside 1 to 4G"},
        {{"list", "--max-input", "-1", "a"}, "--max-input: -1 is outside 1 to 4G"},
        {{"list", "--max-input", "64MB", "a"}, "--max-input: '64MB' is not a number of bytes"},
        {{"list", "--max-input", "M", "a"}, "--max-input: 'M' is not a number of bytes"},
        {{"choice", "--timeout", "soon", "a"}, "--timeout: 'soon' is not a number of seconds"},
        {{"choice", "--timeout", "-1", "a"}, "--timeout: '-1' is not a number of seconds"},
        {{"choice", "--scheme", "", "a"}, "--scheme: '' is not a whole number"},
        {{"choice", "--choice", "99999", "a"}, "--choice: 99999 is outside 0 to 1"},
        {{"choice", "--choice", "-1", "a"}, "--choice: -1 is outside 0 to 1"},
        {{"choice", "--choice", "2", "a"}, "--choice: 2 is outside 0 to 1"},
        {{"choice", "--left", std::string(34, 'L'), "a"}, "a caption longer than 33 characters"},
        {{"gauge", "--percent", "101", "a"}, "--percent: 101 is outside 0 to 100"},
        {{"list", "--colours", "1,2,3", "a"},
         "--colours: '1,2,3' is not four numbers FG,BG,TFG,TBG"},
        {{"list", "--colours", "1,2,3,16", "a"}, "--colours: 16 is outside 0 to 15"},
        {{"list", "--colours", "1,,3,4", "a"}, "--colours: '' is not a whole number"},
        {{"list", "--placement", "bogus", "a"}, "--placement: 'bogus' is not 0-4 or ROW:COLUMN"},
        {{"list", "--placement", "5", "a"}, "--placement: '5' is not 0-4 or ROW:COLUMN"},
        {{"choice", "--placement", "3:", "a"}, "--placement: '3:' is not 0-4 or ROW:COLUMN"},
        {{"list", "--placement", "25:1", "a"}, "--placement: 25:1 is outside the 80x25 screen"},
        {{"list", "--placement", "1:80", "a"}, "--placement: 1:80 is outside the 80x25 screen"},
        {many, "the box does not fit the 80x25 screen (--page shows a long list a page at a time)"},
        {{"list", "--placement", "20:10", "a", "b", "c", "d"},
         "the box does not fit the 80x25 screen"},
        {{"list", "--placement", "1:2", std::string(78, 'w')},
         "the box does not fit the 80x25 screen"},
        {{"choice", "--placement", "3:70", "a"}, "the box does not fit the 80x25 screen"},
        {{"message", "--placement", "20:1", "a", "b"}, "the box does not fit the 80x25 screen"},
        {{"gauge", "--placement", "1:60", "a"}, "the box does not fit the 80x25 screen"},
    };
    for (const auto& c : cases) {
        // The fixture reader serves the cases with --file; the others do not reach it.
        const PxboxCommand r = ParsePxboxArgs(c.args, Fixture);
        EXPECT_EQ(r.action, Action::Error) << c.message;
        EXPECT_EQ(r.error, c.message);
    }
}

// A file gives a tagged item a line, the tag before the first tab.
TEST(PxboxArgs, TaggedItemsFromAFile) {
    // The first tab of a line ends the tag, and a later one becomes a blank. The shown text is the
    // tag, two blanks and the rest. A line without a tab, like "db", is a tag with no text after
    // it.
    const PxboxCommand c =
        ParsePxboxArgs({"menu", "--file", "-"}, Giving("web\tThe web server\tnew\ndb\n"));
    ASSERT_EQ(c.action, PxboxCommand::Action::Menu) << c.error;
    ASSERT_EQ(c.tagged.items.size(), 2);
    EXPECT_EQ(c.tagged.items.tag(0), "web");
    EXPECT_EQ(c.tagged.items.tag(1), "db");
    EXPECT_EQ(c.tagged.items.text(0), "web  The web server new");
    EXPECT_EQ(c.tagged.items.text(1), "db");
}

// A remembered choice that is no longer there must not break the script:
// the first item, and a note for standard error that names the text.
TEST(PxboxArgs, ADefaultNoItemReadsFallsBackToTheFirst) {
    // The escape character at the start and the bell at the end must each become a question mark
    // in a note too.
    const std::string e = "\x1b]2;INJECTED\x07";
    struct Case {
        Args args;
        // Counts from 1. An unknown --on tag leaves the highlight on the first item and does not
        // stop "b" from being accepted.
        int selection;
        std::vector<std::string> notes;
    } cases[] = {
        {{"list", "--default", "c", "a", "b"},
         1,
         {"--default: no item is 'c', the first is highlighted"}},
        {{"list", "--default", "b", "a", "b"}, 2, {}},
        {{"menu", "--default", "c", "a", "x", "b", "y"},
         1,
         {"--default: no item is 'c', the first is highlighted"}},
        {{"checklist", "--on", "c", "--on", "b", "a", "x", "b", "y"},
         1,
         {"--on: no item's tag is 'c', none is marked for it"}},
        {{"list", "--default", e, "a"},
         1,
         {"--default: no item is '?]2;INJECTED?', the first is highlighted"}},
    };
    for (const auto& c : cases) {
        const PxboxCommand command = ParsePxboxArgs(c.args);
        ASSERT_NE(command.action, PxboxCommand::Action::Error) << command.error;
        // A list has its own request, while the menu and the checklist share the tagged one.
        const bool list = command.action == PxboxCommand::Action::List;
        EXPECT_EQ(list ? command.list.selection : command.tagged.look.selection, c.selection);
        // Comparing the whole list also proves that a default that is found leaves no note.
        EXPECT_EQ(command.notes, c.notes);
    }
}

// Every text of the command line that a message echoes is shown with its
// control characters made visible: an escape sequence given as an option's
// value, an option, a box or a file name cannot command the terminal:
// C0 controls (ESC, BEL), DEL and C1 controls (CSI U+009B as UTF-8 and as a
// lone byte, which some terminals take as ESC [).
void ExpectMessagesShowVisibly(const std::string& e, const std::string& shown) {
    // The text is tried as a whole value and behind a good beginning, as in "9" or "1,2,3,", so
    // that a message about a value that starts well is covered too.
    struct Case {
        Args args;
        std::string message;
    } cases[] = {
        {{"list", "--page", e, "a"}, "--page: '" + shown + "' is not a whole number"},
        {{"list", "--page", "9" + e, "a"}, "--page: '9" + shown + "' is not a whole number"},
        {{"list", "--select", e, "a"}, "--select: '" + shown + "' is not a whole number"},
        {{"choice", "--scheme", e, "a"}, "--scheme: '" + shown + "' is not a whole number"},
        {{"gauge", "--percent", e, "a"}, "--percent: '" + shown + "' is not a whole number"},
        {{"choice", "--timeout", e, "a"}, "--timeout: '" + shown + "' is not a number of seconds"},
        {{"list", "--max-input", e, "a"}, "--max-input: '" + shown + "' is not a number of bytes"},
        {{"list", "--colours", e, "a"},
         "--colours: '" + shown + "' is not four numbers FG,BG,TFG,TBG"},
        {{"list", "--colours", "1,2,3," + e, "a"},
         "--colours: '" + shown + "' is not a whole number"},
        {{"list", "--print", e, "a"}, "--print: '" + shown + "' is neither index nor text"},
        {{"list", "--placement", e, "a"}, "--placement: '" + shown + "' is not 0-4 or ROW:COLUMN"},
        {{"list", "--placement", "1:" + e, "a"},
         "--placement: '1:" + shown + "' is not 0-4 or ROW:COLUMN"},
        {{"list", "--file", e}, "--file: " + shown + ": No such file or directory"},
        {{"list", "--" + e, "a"}, "unknown option --" + shown},
        {{e, "a"},
         "unknown box '" + shown +
             "': choice, list, message, gauge, input, menu, radiolist, checklist, password, info "
             "or text"},
    };
    for (const auto& c : cases) {
        const PxboxCommand r = ParsePxboxArgs(c.args, Fixture);
        EXPECT_EQ(r.action, Action::Error) << c.message;
        EXPECT_EQ(r.error, c.message);
        // Steps by whole characters and not by bytes: a C1 control in UTF-8 is two bytes with one
        // code, and its second byte can also be part of an ordinary character. The step relies on
        // a decoded length of at least 1, or the loop would not end.
        for (size_t at = 0; at < r.error.size(); at += DecodeUtf8(r.error, at).length)
            EXPECT_FALSE(IsControlCharacter(DecodeUtf8(r.error, at).code)) << r.error;
    }
}

TEST(PxboxArgs, MessagesShowControlCharactersVisibly) {
    ExpectMessagesShowVisibly("\x1b]2;INJECTED\x07", "?]2;INJECTED?");
    // The literal is split because a hex escape takes in all hex digits that follow: "\x9b" joined
    // to "2J" would read the 2 as part of it. The two-byte control gives one question mark, and
    // the DEL and the lone byte give one each.
    ExpectMessagesShowVisibly(
        "\xc2\x9b"
        "2J\x7f\x9b"
        "0m",
        "?2J??0m");
}

TEST(PxboxArgs, LongListsFitAPageAtATime) {
    std::vector<std::string> args{"list", "--page", "5", "--shadow"};
    for (int i = 0; i < 500; ++i) args.push_back("item");
    EXPECT_EQ(ParsePxboxArgs(args).action, Action::List);
    // args[2] is the value of --page. 20 rows, 2 frame lines, title, rule and shadow make exactly
    // 25; a page of 21 needs one more. The 500 items do not matter.
    args[2] = "20";  // 20 rows with the frames, the title, the rule and the shadow
    EXPECT_EQ(ParsePxboxArgs(args).action, Action::List);
    args[2] = "21";
    EXPECT_EQ(ParsePxboxArgs(args).action, Action::Error);
}

TEST(PxboxArgs, MoreItemsThanSixteenBitsCount) {
    std::string lines;
    // At most 11 bytes a line makes less than 440000 bytes, far below the default limit of 64 MiB.
    for (int i = 1; i <= 40000; ++i) lines += "Item " + std::to_string(i) + "\n";
    const PxboxCommand c = ParsePxboxArgs(
        {"list", "--page", "10", "--file", "big", "--default", "Item 40000"}, Giving(lines));
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.items.size(), 40000);
    // 40000 kept in a signed 16-bit number would turn into -25536, so the size and the selection
    // must be wider. The default names the last item, which makes the search pass over all of
    // them.
    EXPECT_EQ(c.list.selection, 40000);
}

}  // namespace
}  // namespace portalix
