#include "pxbox/pxbox_args.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(c.choice.placement, "3:10");
    EXPECT_EQ(c.choice.lines, (Args{"one", "--two", "-h"}));
}

TEST(PxboxArgs, ListDefaultsAndOptions) {
    PxboxCommand c = ParsePxboxArgs({"list", "a", "b"});
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.pageSize, 0);
    EXPECT_EQ(c.list.selection, 1);
    EXPECT_FALSE(c.list.shadow);
    EXPECT_EQ(c.list.placement, "0");
    EXPECT_EQ(c.list.items, (Args{"a", "b"}));

    c = ParsePxboxArgs({"list", "--page", "5", "--select", "0", "--colours", "15,1,14,4",
                        "--shadow", "--placement", "2", "--title", "Pick", "x"});
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.pageSize, 5);
    EXPECT_EQ(c.list.selection, 0);
    EXPECT_EQ(c.list.foreground, 15);
    EXPECT_EQ(c.list.background, 1);
    EXPECT_EQ(c.list.titleForeground, 14);
    EXPECT_EQ(c.list.titleBackground, 4);
    EXPECT_TRUE(c.list.shadow);
    EXPECT_EQ(c.list.placement, "2");
    EXPECT_EQ(c.list.title, "Pick");
}

TEST(PxboxArgs, HelpWherever) {
    for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"list", "--help"},
                             Args{"choice", "a", "-h"}, Args{"list", "--page", "x", "--help"}}) {
        EXPECT_EQ(ParsePxboxArgs(args).action, Action::Help);
    }
}

TEST(PxboxArgs, TextsAreShownInCodePage437) {
    PxboxCommand c = ParsePxboxArgs({"list", "Café", "\xE2\x98\xBA", "tab\there", "\xFF", "€"});
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.items, (Args{"Caf\x82", "\x01", "tab here", "?", "?"}));
}

TEST(PxboxArgs, BadArgumentsAreNamed) {
    const std::string wide(77, 'w');
    std::vector<std::string> many{"list"};
    for (int i = 0; i < 21; ++i) many.push_back("item");
    struct Case {
        Args args;
        std::string message;
    } cases[] = {
        {{}, "no box named: choice or list"},
        {{"menu", "a"}, "unknown box 'menu': choice or list"},
        {{"choice"}, "no message lines given"},
        {{"list", "--shadow"}, "no items given"},
        {{"list", "--bogus", "a"}, "unknown option --bogus"},
        {{"list", "a", "--title"}, "--title needs a value"},
        {{"list", "--shadow=1", "a"}, "--shadow takes no value"},
        {{"list", "--page", "five", "a"}, "--page: 'five' is not a whole number"},
        {{"list", "--page", "0", "a"}, "--page: 0 is outside 1 to 32767"},
        {{"list", "--select", "1.5", "a"}, "--select: '1.5' is not a whole number"},
        {{"choice", "--scheme", "", "a"}, "--scheme: '' is not a whole number"},
        {{"choice", "--choice", "99999", "a"}, "--choice: 99999 is outside 0 to 1"},
        {{"choice", "--choice", "-1", "a"}, "--choice: -1 is outside 0 to 1"},
        {{"choice", "--choice", "2", "a"}, "--choice: 2 is outside 0 to 1"},
        {{"list", "--colours", "1,2,3", "a"},
         "--colours: '1,2,3' is not four numbers FG,BG,TFG,TBG"},
        {{"list", "--colours", "1,2,3,16", "a"}, "--colours: 16 is outside 0 to 15"},
        {{"list", "--colours", "1,,3,4", "a"}, "--colours: '' is not a whole number"},
        {{"choice", wide}, "a line longer than the screen is wide"},
        {{"list", wide}, "an item longer than the screen is wide"},
        {many, "the box does not fit the 80x25 screen (--page shows a long list a page at a time)"},
        {{"list", "--placement", "20:10", "a", "b", "c", "d"},
         "the box does not fit the 80x25 screen"},
        {{"choice", "--placement", "3:70", "a"}, "the box does not fit the 80x25 screen"},
    };
    for (const auto& c : cases) {
        const PxboxCommand r = ParsePxboxArgs(c.args);
        EXPECT_EQ(r.action, Action::Error) << c.message;
        EXPECT_EQ(r.error, c.message);
    }
}

TEST(PxboxArgs, LongListsFitAPageAtATime) {
    std::vector<std::string> args{"list", "--page", "5", "--shadow"};
    for (int i = 0; i < 500; ++i) args.push_back("item");
    EXPECT_EQ(ParsePxboxArgs(args).action, Action::List);
    args[2] = "20";  // 20 rows with the frames, the title, the rule and the shadow
    EXPECT_EQ(ParsePxboxArgs(args).action, Action::List);
    args[2] = "21";
    EXPECT_EQ(ParsePxboxArgs(args).action, Action::Error);
}

}  // namespace
}  // namespace portalix
