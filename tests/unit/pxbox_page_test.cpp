// pxbox on a page as large as a wide terminal (200x50): items, lines and
// titles as long as that page holds, boxes centred on it, the text box
// filling it; the same command lines on 80x25 are laid out as ever.
#include <sstream>

#include "pxbox/pxbox_run.h"
#include "test_support.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using namespace test;
using Action = PxboxCommand::Action;

const PageSize kWide{50, 200};

PxboxOutcome RunOnPage(SimMachine& m, const std::vector<std::string>& args) {
    const PxboxCommand command = ParsePxboxArgs(args, {}, m.pageSize());
    EXPECT_NE(command.action, Action::Error) << command.error;
    std::istringstream none;
    return RunPxbox(m, command, none);
}

TEST(PxboxPage, TextsAreCutAndWrappedToTheWidthOfThePage) {
    const std::string path = "/srv/projects/" + std::string(136, 'p');  // 150 characters
    PxboxCommand c = ParsePxboxArgs({"list", path, std::string(199, 'v')}, {}, kWide);
    ASSERT_EQ(c.action, Action::List) << c.error;
    EXPECT_EQ(c.list.items.shown(0), path);
    EXPECT_EQ(c.list.items.shown(1), std::string(197, 'v') + ListItems::kCutMark);
    // On 80x25 the same path is cut at 78.
    c = ParsePxboxArgs({"list", path});
    EXPECT_EQ(c.list.items.shown(0).size(), 78u);
    // Message lines wrap at 194 columns, titles and back titles are cut to it.
    const std::string words = std::string(190, 'a') + " " + std::string(10, 'b');
    c = ParsePxboxArgs({"message", "--title", std::string(250, 't'), "--backtitle",
                        std::string(250, 'k'), words, std::string(200, 'x')},
                       {}, kWide);
    ASSERT_EQ(c.action, Action::Message) << c.error;
    EXPECT_EQ(c.message.lines,
              (std::vector<std::string>{std::string(190, 'a'), std::string(10, 'b'),
                                        std::string(194, 'x'), "xxxxxx"}));
    EXPECT_EQ(c.message.title.size(), 194u);
    EXPECT_EQ(c.backtitle.size(), 198u);
    c = ParsePxboxArgs({"menu", "t", std::string(250, 'd')}, {}, kWide);
    ASSERT_EQ(c.action, Action::Menu) << c.error;
    EXPECT_EQ(c.tagged.items.text(0).size(), 198u);
}

// What fits is judged on the page the box is drawn on, both sides of its
// edges, and a refusal names that page.
TEST(PxboxPage, PlacementsAndBoxesFitThePage) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    } cases[] = {
        {{"list", "--placement", "46:150", "a"}, ""},
        {{"list", "--placement", "47:150", "a"}, "the box does not fit the 200x50 screen"},
        {{"list", "--placement", "50:150", "a"},
         "--placement: 50:150 is outside the 200x50 screen"},
        {{"message", "--placement", "2:199", "a"}, "the box does not fit the 200x50 screen"},
        {{"input", "--width", "192", "Name?"}, ""},
        {{"input", "--width", "193", "Name?"}, "--width: 193 is outside 1 to 192"},
        // 44 items in their frame from row 1 to 48; one more is too many.
        {std::vector<std::string>(45, "item"), ""},
        {std::vector<std::string>(46, "item"),
         "the box does not fit the 200x50 screen (--page shows a long list a page at a time)"},
    };
    cases[6].args[0] = cases[7].args[0] = "list";
    for (const auto& c : cases) {
        const PxboxCommand r = ParsePxboxArgs(c.args, {}, kWide);
        EXPECT_EQ(r.action == Action::Error ? r.error : "", c.error) << c.args[0] << c.args[1];
    }
    EXPECT_EQ(ParsePxboxArgs({"list", "--placement", "46:150", "a"}).error,
              "--placement: 46:150 is outside the 80x25 screen");
}

// The path of 150 characters is shown whole in a list centred on the page:
// its frame from column 25 to 176, as far from either edge.
TEST(PxboxPage, AWideListIsShownWholeAndCentred) {
    const std::string path = "/srv/projects/" + std::string(135, 'p') + "z";
    SimMachine m({.page = kWide});
    TypeKeys(m, {kDown, kEnter});
    const PxboxOutcome outcome = RunOnPage(m, {"list", "--print", "text", "short", path});
    EXPECT_EQ(outcome.output, path + "\n");
    const auto [row, column] = FindOnScreen(m, path);
    EXPECT_EQ(column, 26);
    EXPECT_EQ(m.charAt(row, 25), 0xB3);
    EXPECT_EQ(m.charAt(row, 176), 0xB3);
    EXPECT_EQ(m.attrAt(50, 200), 0x17);  // the backdrop to the page's last cell
    EXPECT_EQ(m.attrAt(1, 1), 0x17);
}

TEST(PxboxPage, ATextBoxFillsThePage) {
    TempDir dir;
    std::string text;
    for (int k = 1; k <= 100; ++k) text += std::to_string(k) + std::string(250, '.') + "\n";
    dir.write("log", text);
    SimMachine m({.page = kWide});
    TypeKeys(m, {kPageDown, kEnter});
    EXPECT_EQ(RunOnPage(m, {"text", dir.file("log")}).exitStatus, 0);
    // Rows 3 to 48 and columns 3 to 198 inside the frame: a page down is
    // 46 lines, each cut at 196 columns.
    EXPECT_EQ(Cells(m, 3, 3, 4), "47..");
    EXPECT_EQ(Cells(m, 48, 3, 3), "92.");
    EXPECT_EQ(m.charAt(3, 198), '.');
    EXPECT_EQ(m.charAt(3, 199), 0xB3);
    EXPECT_EQ(m.charAt(49, 3), 0xC4);  // the bottom frame line
}

}  // namespace
}  // namespace portalix
