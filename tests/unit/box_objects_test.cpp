// The toolkit's box objects: their typed results, what they give back as
// laid out, and that each keeps its own working state.
#include <gtest/gtest.h>

#include "test_support.h"
#include "toolkit/line_input.h"
#include "toolkit/pop_list.h"
#include "toolkit/prompt_box.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using namespace test;

const std::string kF1 = keys::Extended(scan::kF1), kF2 = keys::Extended(60);

PopListRequest Fruit() {
    PopListRequest r;
    r.items = TextArray(1, {"Apple", "Banana", "Cherry", "Damson"});
    r.itemCount = 4;
    r.title = "Fruit";
    r.placement = Placement::At(2, 10);
    r.pageSize = 9;
    r.colours = PlainPalette({0, 7}, {15, 1});
    r.selection = 2;
    r.endKeys = {kF1, kF2};
    return r;
}

TEST(PopListObject, EachEndingComesBackByName) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        PopListResult want;
    } cases[] = {
        {"Enter chooses the highlighted item", {kDown, kEnter}, {Ended::Chosen, 3, -1}},
        {"Esc cancels", {kDown, kEsc}, {Ended::Cancelled, 0, -1}},
        {"the second end key, with the item highlighted", {kUp, kF2}, {Ended::EndKey, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimMachine m;
        TypeKeys(m, c.keys);
        PopList list(m, Fruit());
        const PopListResult got = list.run();
        EXPECT_EQ(got.ended, c.want.ended);
        EXPECT_EQ(got.item, c.want.item);
        EXPECT_EQ(got.endKey, c.want.endKey);
        EXPECT_EQ(list.laidOut().pageSize, 4);
        EXPECT_EQ(list.layout().top, 3);  // under the title's frame line on row 2
        EXPECT_EQ(list.layout().left, 10);
    }
}

TEST(PopListObject, AListOfNothingIsCancelledWithNothingDrawn) {
    SimMachine m;
    const std::string before = m.rowText(3);
    PopListRequest r = Fruit();
    r.itemCount = 0;
    EXPECT_EQ(PopList(m, r).run().ended, Ended::Cancelled);
    EXPECT_EQ(m.rowText(3), before);
}

PromptBoxRequest Save() {
    PromptBoxRequest r;
    r.lines = {"Save the changes?"};
    r.title = "Quit";
    r.buttons = {{{"Yes", "Yy"}, {"No", "Nn"}}};
    r.colours = SchemePalette(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    r.endKeys = {kF1};
    return r;
}

TEST(PromptBoxObject, EachEndingComesBackByName) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        PromptBoxResult want;
    } cases[] = {
        {"Enter accepts the highlighted button", {"n", kEnter}, {Ended::Chosen, 1, -1}},
        {"Esc cancels", {kEsc}, {Ended::Cancelled, -1, -1}},
        {"an end key keeps the highlighted button", {kRight, kF1}, {Ended::EndKey, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimMachine m;
        TypeKeys(m, c.keys);
        PromptBox box(m, Save());
        const PromptBoxResult got = box.run();
        EXPECT_EQ(got.ended, c.want.ended);
        EXPECT_EQ(got.button, c.want.button);
        EXPECT_EQ(got.endKey, c.want.endKey);
        EXPECT_EQ(box.laidOut().buttons[0].caption, "  Yes   ");
    }
}

// The colours come with the request: no set-up of the colour numbers is
// needed, and other numbers give other colours.
TEST(PromptBoxObject, DrawsInTheColoursItIsGiven) {
    SimMachine m;
    TypeKeys(m, {kEnter});
    PromptBoxRequest r = Save();
    r.colours = PlainPalette({14, 2}, {14, 2});
    PromptBox box(m, r);
    box.run();
    const int top = 8, left = 27;  // the centred box of one line, as the prompt box tests have it
    EXPECT_EQ(m.attrAt(top + 4, left + 1), 0x2E);
}

// A field whose display asks another field for its text: the inner field
// runs while the outer one is drawing, and the outer one carries on with
// its own text and insertion point.
TEST(LineInputObject, AnotherFieldMayRunWhileOneIsDrawing) {
    SimMachine m;
    TypeKeys(m, {"b", kEnter, kEnter});
    LineInputRequest outer;
    outer.placement = Placement::At(4, 10);
    outer.width = 8;
    outer.text = "a";
    int inner = 0;
    outer.display = [&](const std::string& text) {
        if (inner++ == 0) {
            LineInputRequest r;
            r.placement = Placement::At(10, 10);
            r.text = "x";
            EXPECT_EQ(LineInput(m, r).run().text, "xb");
        }
        return text;
    };
    const LineInputResult got = LineInput(m, outer).run();
    EXPECT_EQ(got.ended, Ended::Chosen);
    EXPECT_EQ(got.text, "a");
    EXPECT_EQ(got.cursor, 1);
}

}  // namespace
}  // namespace portalix
