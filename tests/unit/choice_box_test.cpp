/*
 * Checks a two-button message box at two levels: first the pure layout step, which turns
 * placement, title and captions into coordinates and padded texts, then the whole box, run on a
 * simulated machine. The layout tests call LayOutChoiceBox directly and look at both the returned
 * numbers and the strings it rewrites in place. The run tests queue keys and clicks before the
 * call, because the box takes its input while it runs, then read the result, the screen cells, the
 * colours and the count of reject sounds. The fixture keeps the texts between calls, so loops that
 * run the box again set them afresh.
 */
#include "routines/choice_box.h"

#include "screen_picture.h"
#include "test_support.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using namespace test;

TEST(ChoiceBoxLayout, CaptionsAreTrimmedAndCentredInACommonLength) {
    // Blanks around a caption are dropped before it is centred, and an odd spare blank goes to the
    // right: "Yes" in 8 gets 2 before and 3 after. Two captions of 8 give a width of 26, two of 10
    // give 30, so each extra caption character widens the box by two.
    struct Case {
        std::string caption1, caption2, padded1, padded2;
        int16_t captionLength, width;
    } cases[] = {
        {"Yes", "No", "  Yes   ", "   No   ", 8, 26},
        {" OK  ", "Cancel", "   OK   ", " Cancel ", 8, 26},
        {"Ten chars!", "Quit", "Ten chars!", "   Quit   ", 10, 30},
        {"", "Abort", "        ", " Abort  ", 8, 26},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case, because the call overwrites the placement, title and
        // captions it is given.
        std::string placement = "0", title = "", caption1 = c.caption1, caption2 = c.caption2;
        const TextArray lines(1, {"Short line"});
        const ChoiceBoxLayout b = LayOutChoiceBox(0, lines, placement, title, caption1, caption2);
        SCOPED_TRACE(c.caption1 + "/" + c.caption2);
        EXPECT_EQ(caption1, c.padded1);
        EXPECT_EQ(caption2, c.padded2);
        EXPECT_EQ(b.captionLength, c.captionLength);
        EXPECT_EQ(b.width, c.width);
    }
}

TEST(ChoiceBoxLayout, TitleIsTrimmedAndCentredAndWidensTheBox) {
    std::string placement = "0", title = "  Quit ", yes = "Yes", no = "No";
    const TextArray lines(0, {"Save the changes?"});
    ChoiceBoxLayout b = LayOutChoiceBox(0, lines, placement, title, yes, no);
    // The title is padded to the width less 2: 10 + 4 + 10 = 24 in a box of 26.
    EXPECT_EQ(title, std::string(10, ' ') + "Quit" + std::string(10, ' '));
    EXPECT_EQ(b.width, 26);

    // The buttons alone need 26, so here the title decides: 29 + 2 = 31. The captions come in
    // already padded by the first call, which does no harm because they are trimmed again.
    title = std::string(29, 'T');  // odd surplus: one character short of the width
    b = LayOutChoiceBox(0, lines, placement, title, yes, no);
    EXPECT_EQ(b.width, 31);
    EXPECT_EQ(title, std::string(29, 'T'));
}

TEST(ChoiceBoxLayout, PlacementFormsAndTheirRewrittenTexts) {
    // A text without a colon is a quadrant and stays as typed. With a colon it is row:column and
    // is rewritten with the values used: the top is the row plus 1 and the left edge is the
    // column, so "30:10" becomes row 2, column 10, giving top 3 and left 10. Row 30 falls back to
    // 2, a missing or zero column to 2, and column 95 to 27, which centres the box. Column 80 is
    // kept, although the box then runs past it.
    struct Case {
        std::string placement, rewritten;
        int16_t top, left, centreColumn;
    } cases[] = {
        {"0", "0", 8, 27, 40},
        {"12", "12", 8, 27, 40},  // quadrant 12 is out of range: the
                                  // centre
        {"abc", "abc", 8, 27, 40},
        {"2.5", "2.5", 4, 47, 60},  // rounds to the even quadrant 2
        {"3.5", "3.5", 14, 7, 20},  // and to 4
        {" :", "01:02", 2, 2, 15},
        {"30:10", "02:010", 3, 10, 23},
        {"  5:95 ", "05:027", 6, 27, 40},
        {"7:", "07:02", 8, 2, 15},
        {"4:0", "04:02", 5, 2, 15},
        {"4:80", "04:080", 5, 80, 93},
    };
    for (const auto& c : cases) {
        std::string placement = c.placement, title, yes = "Yes", no = "No";
        const TextArray lines(0, {"Save the changes?"});
        const ChoiceBoxLayout b = LayOutChoiceBox(0, lines, placement, title, yes, no);
        SCOPED_TRACE("placement '" + c.placement + "'");
        EXPECT_EQ(placement, c.rewritten);
        EXPECT_EQ(b.top, c.top);
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.centreColumn, c.centreColumn);
        // Both edges are inclusive: 26 columns end at left + 25. The 8 rows are three for the
        // title and its rules, a blank one, the single line and three for the buttons.
        EXPECT_EQ(b.right, b.left + 25);
        EXPECT_EQ(b.bottom, b.top + 7);
    }
}

// The box of these tests: interior rows 8-15, columns 27-52; buttons on
// row 14, the left one inside columns 28-35, the right one 44-51.
class ChoiceBoxRun : public testing::Test {
  protected:
    // The choice is taken by value and handed to ChoiceBox by reference, so the returned copy
    // holds what the box wrote: the button, or -1 when cancelled.
    int16_t Run(SimMachine& m, int16_t choice, const std::string& hotKeys2 = "Nn",
                int16_t scheme = 0) {
        ChoiceBox(m, 0, lines, placement, title, yes, "Yy", no, hotKeys2, scheme, choice);
        return choice;
    }

    // The lower bound 5 is deliberately unlike the 0 passed to ChoiceBox, which is the number of
    // lines less one and not an index.
    TextArray lines{5, {"Save the changes?"}};
    std::string placement = "0", title = "Quit", yes = "Yes", no = "No";
};

TEST_F(ChoiceBoxRun, DrawsTheBoxTitleLinesAndButtons) {
    SimMachine m;
    m.typeKey(kEnter, 1);
    EXPECT_EQ(Run(m, 0), 0);
    // Black on red (r), the highlighted button black on light grey (g), the
    // shadow black on black (s) over the untouched screen (.).
    const Legend legend = {{'r', 0x40}, {'g', 0x70}, {'s', 0x00}, {'.', 0x07}};
    // Characters are on the left and their colours on the right, for rows 6-18 and columns 23-54.
    // The shadow falls two columns to the left of the frame and one row below it.
    EXPECT_EQ(Picture(m, {6, 23, 18, 54}, legend), R"(
                                 ................................
   ┌──────────────────────────┐  ...rrrrrrrrrrrrrrrrrrrrrrrrrrrr.
   │══════════════════════════│  .ssrrrrrrrrrrrrrrrrrrrrrrrrrrrr.
   │          Quit            │  .ssrrrrrrrrrrrrrrrrrrrrrrrrrrrr.
   │══════════════════════════│  .ssrrrrrrrrrrrrrrrrrrrrrrrrrrrr.
   │                          │  .ssrrrrrrrrrrrrrrrrrrrrrrrrrrrr.
   │ Save the changes?        │  .ssrrrrrrrrrrrrrrrrrrrrrrrrrrrr.
   │┌────────┐      ┌────────┐│  .ssrggggggggggrrrrrrrrrrrrrrrrr.
   ││  Yes   │      │   No   ││  .ssrggggggggggrrrrrrrrrrrrrrrrr.
   │└────────┘      └────────┘│  .ssrggggggggggrrrrrrrrrrrrrrrrr.
   └──────────────────────────┘  .ssrrrrrrrrrrrrrrrrrrrrrrrrrrrr.
                                 .sssssssssssssssssssssssssssss..
                                 ................................)");
    EXPECT_EQ(title, std::string(10, ' ') + "Quit" + std::string(10, ' '));
}

TEST_F(ChoiceBoxRun, SchemeOneColours) {
    SimMachine m;
    m.typeKey(kEnter, 1);
    Run(m, 1, "Nn", 1);
    EXPECT_EQ(m.attrAt(8, 27), 0x4F);
    // 207 is 0xCF, the 0x4F of the row above with the top bit (0x80) set, and only the title row
    // is checked for it.
    EXPECT_EQ(m.attrAt(9, 27), 207);
    EXPECT_EQ(m.attrAt(12, 28), 0x47);
    EXPECT_EQ(m.attrAt(14, 30), 0x47);
    EXPECT_EQ(m.attrAt(14, 46), 0x70);
}

TEST_F(ChoiceBoxRun, KeysMoveTheHighlightAcceptAndCancel) {
    // A hot key moves the highlight without accepting, so Enter must follow. Each refused key
    // sounds once: "Y", "x" and Up give 3 when the left button is already highlighted. An arrow is
    // silent while a button is highlighted, but is refused when the choice is 5.
    struct Case {
        int16_t choice;
        std::vector<std::string> keys;
        int16_t result;
        int rejects;
    } cases[] = {
        {0, {kEnter}, 0, 0},
        {1, {kEnter}, 1, 0},
        {0, {kRight, kEnter}, 1, 0},
        {0, {kLeft, kLeft, kEnter}, 0, 0},
        {0, {kEsc}, -1, 0},
        {0, {"n", kEnter}, 1, 0},
        {0, {"N", "n", kEnter}, 1, 1},  // the hot key of the highlighted button
        {1, {"y", "y", kEnter}, 0, 1},  // likewise from the right
        {0, {"Y", "x", kUp, kEnter}, 0, 3},
        {5, {kRight, "y", "n", kEnter}, 5, 3},  // neither button: only Enter and Esc work
        {5, {kEsc}, -1, 0},
    };
    for (const auto& c : cases) {
        SimMachine m;
        TypeKeys(m, c.keys);
        // The previous pass left these padded, so each case starts again from the plain texts.
        title = "Quit", yes = "Yes", no = "No";
        SCOPED_TRACE(testing::Message()
                     << "choice " << c.choice << ", " << c.keys.size() << " keys");
        EXPECT_EQ(Run(m, c.choice), c.result);
        EXPECT_EQ(RejectSounds(m), c.rejects);
    }
}

TEST_F(ChoiceBoxRun, HighlightFollowsTheChoice) {
    SimMachine m;
    TypeKeys(m, {kRight, kEnter});
    Run(m, 0);
    // The button left behind returns to the box's own colour, 0x40.
    EXPECT_EQ(m.attrAt(14, 30), 0x40);
    EXPECT_EQ(m.attrAt(14, 46), 0x70);

    SimMachine m5;
    m5.typeKey(kEnter, 1);
    EXPECT_EQ(Run(m5, 5), 5);
    EXPECT_EQ(m5.attrAt(14, 46), 0x70);  // any choice but 0 shows the right button
}

TEST_F(ChoiceBoxRun, PointerStartsOnTheHighlightedButtonAndIsHiddenAfterwards) {
    SimMachine m(WithMouse(SimMouse::Present));
    m.typeKey(kEnter, 1);
    Run(m, 1);
    // Pixels count from 0 in cells of 8, screen columns from 1: the right button's frame starts at
    // column 43, four further is 47, and (47 - 1) * 8 = 368. In the same way 13 * 8 is row 14, the
    // caption row.
    EXPECT_EQ(m.mouse()->x(), (43 + 4 - 1) * 8);
    EXPECT_EQ(m.mouse()->y(), 13 * 8);
    EXPECT_FALSE(m.mouse()->pointerShown());
}

TEST_F(ChoiceBoxRun, ClicksOnButtonsInsideFrameAndOutside) {
    // Buttons include their frames, so the left one covers rows 13-15 and columns 27-36, the right
    // one columns 43-52. A click on the other button only moves the highlight, and the later Enter
    // accepts it. A cancelling click gives -1, and the Enter queued after it changes nothing.
    struct Case {
        const char* what;
        int16_t choice;
        int row, column;  // where the first click lands
        int16_t result;   // after that click and then Enter
    } cases[] = {
        {"the highlighted button accepts", 0, 14, 30, 0},
        {"its frame counts as the button", 1, 13, 52, 1},
        {"the other button takes the highlight", 0, 14, 46, 1},
        {"from the right, the left button", 1, 15, 27, 0},
        {"the box frame cancels", 0, 16, 40, -1},
        {"the shadow cancels", 0, 17, 25, -1},
        {"outside cancels", 1, 2, 2, -1},
        {"elsewhere inside is ignored", 1, 11, 30, 1},
        {"neither button highlighted: left accepts", 5, 14, 30, 5},
    };
    for (const auto& c : cases) {
        SimMachine m(WithMouse(SimMouse::Present));
        ClickCell(m, c.row, c.column, 1);
        m.moveMouseToCell(11, 40, 2);
        m.typeKey(kEnter, 3);
        title = "Quit", yes = "Yes", no = "No";
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(m, c.choice), c.result);
        EXPECT_EQ(RejectSounds(m), 0);
    }
}

TEST_F(ChoiceBoxRun, ClickOnAButtonWithoutHotKeysIsIgnored) {
    SimMachine m(WithMouse(SimMouse::Present));
    ClickCell(m, 14, 46, 1);
    m.moveMouseToCell(11, 40, 2);
    TypeKeys(m, {kRight, kEnter}, 3);
    EXPECT_EQ(Run(m, 0, ""), 1);
    EXPECT_EQ(RejectSounds(m), 0);
}

TEST_F(ChoiceBoxRun, WithoutAMouseTheKeyboardAloneWorks) {
    // A missing mouse and one whose reset fails must behave alike: the click at row 2, column 2 is
    // outside the box and would give -1, yet the keys still lead to 1.
    for (SimMouse mouse : {SimMouse::None, SimMouse::ResetFails}) {
        SimMachine m(WithMouse(mouse));
        ClickCell(m, 2, 2, 1);  // would cancel with a mouse
        TypeKeys(m, {kRight, kEnter}, 2);
        title = "Quit", yes = "Yes", no = "No";
        EXPECT_EQ(Run(m, 0), 1);
    }
}

TEST_F(ChoiceBoxRun, ShowsEveryLineFromTheLowerBound) {
    SimMachine m;
    m.typeKey(kEnter, 1);
    // Indices run from -2 to 0, so the 2 passed below can only be the count less one.
    lines = TextArray(-2, {"first", "  second", "third"});
    int16_t choice = 0;
    ChoiceBox(m, 2, lines, placement, title, yes, "Yy", no, "Nn", 0, choice);
    // Two more lines: the top stays on row 8 (7.5 rounds to even), the
    // lines go on rows 12-14 and the buttons on row 16.
    EXPECT_EQ(Cells(m, 12, 28, 5), "first");
    // Leading blanks survive: message lines are not trimmed as the title and captions are.
    EXPECT_EQ(Cells(m, 13, 28, 8), "  second");
    EXPECT_EQ(Cells(m, 14, 28, 5), "third");
    EXPECT_EQ(Cells(m, 16, 28, 8), "  Yes   ");
}

}  // namespace
}  // namespace portalix
