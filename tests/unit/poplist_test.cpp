/*
 * Runs pop-up lists on a simulated machine and checks the item chosen, the values handed back and
 * the cells left on the screen. Keys and clicks have to be queued before the list is called, since
 * the call returns after a choice or a cancel has been read. The fixture keeps the arguments as
 * members, so a test can read afterwards what the call changed in them. The window is still on the
 * screen after the return, and the helpers read it back from there. The last two tests call the
 * layout and the whole-list variant directly.
 */
#include "routines/poplist.h"

#include <cstdio>

#include "screen_picture.h"
#include "test_support.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using namespace test;

// Zero-padded numbers make labels up to 99 seven characters wide, so such a list fills columns 10
// to 16 with its frame on 9 and 17. FirstShown relies on the two digits in columns 15 and 16.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> items;
    char text[16];
    for (int k = 1; k <= count; ++k) {
        std::snprintf(text, sizeof text, "Item %02d", k);
        items.push_back(text);
    }
    return items;
}

// The list of these tests sits at "2:10": title row 3, rule row 4, item
// rows from 5, columns 10 to 9 + width; black on light grey, so the
// highlight bar is light grey on black.
class PopListRun : public testing::Test {
  protected:
    static constexpr int kTop = 3, kLeft = 10;
    // The low four bits are the foreground and the next the background: items in 0 on 7 are 0x70,
    // and the bar swaps them to 0x07.
    static constexpr uint8_t kHighlight = 0x07;

    // Input must already be queued in the machine. Afterwards page, placement, shadow and title
    // hold what POPLIST left in them, and chosen holds the selection it wrote. The return value is
    // an item number, or -1 for a cancel.
    int16_t Run(SimMachine& m, std::vector<std::string> texts, int16_t pageSize,
                int16_t selection) {
        items = TextArray(1, std::move(texts));
        page = pageSize;
        POPLIST(m, title, page, static_cast<int16_t>(items.texts.size()), items, 0, 7, 15, 1,
                placement, shadow, selection, result);
        chosen = selection;
        return result;
    }
    // A fresh title for each run, and the keys followed by Enter.
    void TypeThenEnter(SimMachine& m, std::vector<std::string> keys) {
        // A run can leave the title empty, as the Esc test shows, and the loops below reuse one
        // fixture.
        title = "Pick";
        keys.push_back(kEnter);
        TypeKeys(m, keys);
    }
    // The first item shown, read back from the screen.
    int FirstShown(const SimMachine& m) const { return std::stoi(Cells(m, kTop + 2, 15, 2)); }
    // Finds the bar by its attribute in the first column and turns its row into an item number:
    // with item 2 on row 5 and the bar on row 9 this gives 2 + 9 - 5 = 6. Without a bar it gives
    // 0, which is no item's number.
    int Highlighted(const SimMachine& m) const {
        // The bar has the attribute of the empty screen, so the scan must stay within the page's
        // own rows.
        for (int row = kTop + 2; row < kTop + 2 + page; ++row)
            if (m.attrAt(row, kLeft) == kHighlight) return FirstShown(m) + row - (kTop + 2);
        return 0;
    }

    TextArray items;
    std::string title = "Pick", placement = "2:10";
    int16_t page = 0, shadow = 0, result = 99, chosen = 99;
};

TEST_F(PopListRun, KeysMoveThroughAScrollingList) {
    struct Case {
        const char* what;
        // With 20 items and a page of 5 the last page starts at 20 - 5 + 1 = 16. A wanted item
        // among the first five leaves the page at item 1, item 7 heads its page, and item 18 is
        // shown on the page from 16.
        int16_t selection;
        // Page Up takes 5 from the bar and from the page's start, which stops at 1: bar 7 on the
        // page from 3 becomes bar 2 on the page from 1. Page Down adds 5 to both, but when the
        // start would pass 16, as from 12, the bar goes to item 20.
        std::vector<std::string> keys;
        int firstShown, highlighted, rejects;
    } cases[] = {
        {"five Downs scroll by one on the fifth", 1, {kDown, kDown, kDown, kDown, kDown}, 2, 6, 0},
        {"Up at the top is refused", 1, {kUp}, 1, 1, 1},
        {"Up above the page scrolls back", 6, {kUp}, 5, 5, 0},
        {"Down at the end is refused", 20, {kDown}, 16, 20, 1},
        {"Page Up without a whole page acts as End", 3, {kPageUp}, 16, 20, 0},
        {"Page Up moves a page", 8, {kPageUp}, 3, 3, 0},
        {"Page Down on the last page acts as Home", 16, {kDown, kDown, kPageDown}, 1, 1, 0},
        {"Page Down onto the last page", 11, {kDown, kDown, kDown, kPageDown}, 16, 19, 0},
        {"Page Down past the end takes the last item", 12, {kDown, kDown, kPageDown}, 16, 20, 0},
        {"Page Down moves a page", 4, {kPageDown}, 6, 9, 0},
        // One item either side of the page boundaries.
        {"Page Up from item 6 reaches item 1", 6, {kPageUp}, 1, 1, 0},
        {"Page Up from item 5 acts as End", 5, {kPageUp}, 16, 20, 0},
        {"Page Up from items 3 .. 7 starts the page at item 1",
         7,
         {kUp, kUp, kUp, kUp, kDown, kDown, kDown, kDown, kPageUp},
         1,
         2,
         0},
        {"Page Down from a page's first item", 11, {kPageDown}, 16, 16, 0},
        {"Page Down from a page's last item reaches the last",
         11,
         {kDown, kDown, kDown, kDown, kPageDown},
         16,
         20,
         0},
        {"Page Down on the last page from its first item acts as Home", 16, {kPageDown}, 1, 1, 0},
        {"Home", 14, {kHome}, 1, 1, 0},
        {"Home at the first item is refused", 1, {kHome}, 1, 1, 1},
        {"End", 2, {kEnd}, 16, 20, 0},
        {"End at the last item is refused", 20, {kEnd}, 16, 20, 1},
        {"other extended keys are refused", 1, {keys::Extended(59)}, 1, 1, 1},
        {"a wanted item outside the first page comes first", 7, {}, 7, 7, 0},
        {"unless the last page is shorter", 18, {}, 16, 18, 0},
        {"no wanted item means item 1", 0, {}, 1, 1, 0},
        {"an item past the end means item 1", 21, {}, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SimMachine m;
        TypeThenEnter(m, c.keys);
        SCOPED_TRACE(c.what);
        // Enter returns the highlighted item, so the result, the selection and the bar on the
        // screen must agree.
        EXPECT_EQ(Run(m, Numbered(20), 5, c.selection), c.highlighted);
        EXPECT_EQ(chosen, c.highlighted);
        EXPECT_EQ(FirstShown(m), c.firstShown);
        EXPECT_EQ(Highlighted(m), c.highlighted);
        EXPECT_EQ(RejectSounds(m), c.rejects);
    }
}

TEST_F(PopListRun, DrawsTitleRuleItemsAndScrollMarks) {
    SimMachine m;
    m.typeKey(kEsc, 1);
    EXPECT_EQ(Run(m, Numbered(20), 5, 1), -1);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(title, "");
    // The list black on light grey (l) with the marks in its rule and bottom
    // line, the title bright white on blue (t), the bar swapped: light grey
    // on black like the screen around it (-).
    EXPECT_EQ(Picture(m, {1, 8, 11, 18}, {{'l', 0x70}, {'t', 0x1F}, {'-', 0x07}}), R"(
            -----------
 ╒═══════╕  -lllllllll-
 │ Pick  │  -ltttttttl-
 │ ▲ ═ ▼ │  -lllllllll-
 │Item 01│  -l-------l-
 │Item 02│  -lllllllll-
 │Item 03│  -lllllllll-
 │Item 04│  -lllllllll-
 │Item 05│  -lllllllll-
 ╘ ▲ ═ ▼ ╛  -lllllllll-
            -----------)");
}

TEST_F(PopListRun, ShortListShrinksThePageAndWraps) {
    struct Case {
        // All four items fit, so the bar wraps where a scrolling list refuses the key: four Downs
        // from item 1 go 2, 3, 4, 1.
        std::vector<std::string> keys;
        int16_t result;
    } cases[] = {
        {{kDown, kDown, kDown, kDown}, 1},
        {{kUp}, 4},
        {{kUp, kDown}, 1},
        {{kPageUp}, 4},    // acts as End
        {{kPageDown}, 1},  // acts as Home, refused on item 1
    };
    for (const auto& c : cases) {
        SimMachine m;
        TypeThenEnter(m, c.keys);
        EXPECT_EQ(Run(m, Numbered(4), 10, 1), c.result);
        // POPLIST lowers the caller's page from 10 to the 4 items there are.
        EXPECT_EQ(page, 4);
        EXPECT_EQ(Cells(m, 4, 10, 7), std::string(7, static_cast<char>(205)));  // no marks
    }
}

TEST_F(PopListRun, LetterSearchWrapsAndSkipsLeadingBlanks) {
    SimMachine m;
    // "b" finds item 2 behind its blanks, "a" wraps round to item 1, "x" is refused, "C" finds
    // item 3 and "c" is refused there. Case does not matter.
    TypeKeys(m, {"b", "a", "x", "C", "c", kEnter});
    EXPECT_EQ(Run(m, {"Apple", "  banana", "Cherry"}, 3, 1), 3);
    // "x" finds nothing; the second "c" finds only the item already shown.
    EXPECT_EQ(RejectSounds(m), 2);
}

TEST_F(PopListRun, LetterSearchBringsAnItemIntoView) {
    SimMachine m;
    std::vector<std::string> texts = Numbered(20);
    texts[11] = "Item 12 zinc";
    // The other texts start with I, so Z can find item 12 alone.
    texts[11][0] = 'z';
    TypeKeys(m, {"Z", kEnter});
    EXPECT_EQ(Run(m, texts, 5, 1), 12);
    EXPECT_EQ(Cells(m, 5, 10, 7), "ztem 12");
}

TEST_F(PopListRun, HiddenTailsAreNotShownNorCounted) {
    SimMachine m;
    m.typeKey(kEnter, 1);
    title = "";
    // The explicit lengths keep the zero byte and the tail, which a plain literal would lose. The
    // longest shown part is "Other", so the list is 5 wide and its right frame stands on column
    // 15.
    EXPECT_EQ(Run(m, {std::string("Name\0CODE-LONG", 14), std::string("Other\0X", 7)}, 2, 1), 1);
    EXPECT_EQ(Cells(m, 5, 10, 6), std::string("Name ") + static_cast<char>(179));
    EXPECT_EQ(Cells(m, 6, 10, 6), std::string("Other") + static_cast<char>(179));
    EXPECT_EQ(ShownItem(std::string("\0abc", 4)), std::string("\0abc", 4));
}

TEST_F(PopListRun, AnEmptyListIsACancelAndAPageBelowOneIsOne) {
    // No key is queued here: the call has to return without waiting for one.
    SimMachine empty;
    EXPECT_EQ(Run(empty, {}, 5, 1), -1);
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(title.empty());
    EXPECT_EQ(empty.rowText(kTop), std::string(80, ' '));  // nothing drawn

    SimMachine m;
    TypeThenEnter(m, {kDown});
    EXPECT_EQ(Run(m, Numbered(3), 0, 1), 2);
    EXPECT_EQ(page, 1);
}

TEST_F(PopListRun, ClickOnAnItemThenAgainChoosesIt) {
    SimMachine m(WithMouse(SimMouse::Present));
    // Row 7 is the third item row. The first click moves the bar there, and the second, on the
    // item now highlighted, chooses it.
    ClickCell(m, 7, 12, 1);
    m.clickMouse(0, 2);
    EXPECT_EQ(Run(m, Numbered(20), 5, 1), 3);
    EXPECT_FALSE(m.mouse()->pointerShown());
}

TEST_F(PopListRun, ClicksOnScrollMarksFrameAndOutside) {
    struct Case {
        const char* what;
        int row, column;
        int16_t result;  // from item 8 on the first line: Page Up gives 3, Page Down 13
    } cases[] = {
        {"down mark in the rule row", 4, 15, 13},
        {"elsewhere on the rule row", 4, 12, 3},
        {"the right frame on the rule row", 4, 17, 3},
        {"up mark in the bottom line", 10, 11, 3},
        {"elsewhere on the bottom line", 10, 16, 13},
        {"the bottom-left corner", 10, 9, 13},
        {"the title row", 3, 12, -1},
        {"left of the frame", 6, 8, -1},
        {"below the window", 11, 12, -1},
    };
    for (const auto& c : cases) {
        SimMachine m(WithMouse(SimMouse::Present));
        ClickCell(m, c.row, c.column, 1);
        // Enter takes the item a paging click has left highlighted; a click that cancels ends the
        // run before it.
        m.typeKey(kEnter, 2);
        title = "Pick";
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(m, Numbered(20), 5, 8), c.result);
    }
}

TEST_F(PopListRun, ClickOnTheRuleOfAListThatDoesNotScrollCancels) {
    SimMachine m(WithMouse(SimMouse::Present));
    ClickCell(m, 4, 12, 1);
    m.typeKey(kEnter, 2);
    EXPECT_EQ(Run(m, Numbered(4), 4, 1), -1);
}

TEST_F(PopListRun, PointerStartsOnTheBarAndShowsAndHidesInTurn) {
    RecordingMachine m(WithMouse(SimMouse::Present));
    TypeKeys(m, {kDown, kPageDown, "I", kEnter});
    Run(m, Numbered(20), 5, 18);
    // The pointer starts in the middle of the bar, at 8 pixels a cell counted from 0: column 13
    // gives 96, and row 7, where item 18 stands on the page from 16, gives 48. The keys move the
    // bar but not the pointer.
    EXPECT_EQ(m.mouse()->x(), (10 + 3 - 1) * 8);
    EXPECT_EQ(m.mouse()->y(), (7 - 1) * 8);
    // Shown and hidden in turn: "SHSH...SH".
    const std::string calls = m.pointerCalls();
    // An odd number of calls makes turns one longer than calls, so the comparison also fails when
    // the pointer is left shown.
    std::string turns;
    while (turns.size() < calls.size()) turns += "SH";
    EXPECT_TRUE(!calls.empty() && calls == turns) << calls;
}

TEST_F(PopListRun, ShadowThatDoesNotFitIsClearedInTheCallersFlag) {
    SimMachine m;
    m.typeKey(kEnter, 1);
    placement = "2:2";
    shadow = 1;
    Run(m, Numbered(3), 3, 1);
    EXPECT_EQ(shadow, 0);
    EXPECT_EQ(placement, "02:02");
}

TEST_F(PopListRun, ScrollMarksOfANarrowListAreCutAtTheScreenEdge) {
    SimMachine m;
    m.typeKey(kEnter, 1);
    placement = "2:2";
    title = "";
    const std::string before = m.rowText(3);
    Run(m, {"a", "b"}, 1, 1);
    // Centred on columns 2-2 the marks would start in column -1.
    const std::string cut{' ', static_cast<char>(205), ' ', 31, ' '};
    EXPECT_EQ(Cells(m, 4, 1, 5), cut);
    // In the text page, column 0 of row 4 is the same cell as column 80 of row 3, so a mark that
    // was not cut would show up here.
    EXPECT_EQ(m.charAt(3, 80), before[79]);
}

TEST(PopListLayout, PlacementForms) {
    struct Case {
        std::string placement, rewritten;
        int16_t top, left;
    } cases[] = {
        // Centre: row 12 - 3.5 + 0.5, column 40 - 3.5 + 0.5.
        {"0", "0", 9, 37},
        // Upper left: row 7 - 3.5 + 0.5, column 20 - 3.5 + 0.5.
        {"1", "1", 4, 17},
        {"9", "9", 9, 37},
        // An empty row part means row 2.
        {":", "02:02", 3, 2},
        {":50", "02:050", 3, 50},
        // 40 - 3.5 rounds to the even 36.
        {"25:90", "02:036", 3, 36},
    };
    for (const auto& c : cases) {
        std::string placement = c.placement;
        // The layout takes the page and the placement by name and rewrites the placement, so the
        // cases must not share them.
        int16_t page = 5;
        const TextArray items(0, Numbered(20));
        const PopListLayout b = LayOutPopList("Pick", page, 20, items, placement);
        SCOPED_TRACE(c.placement);
        EXPECT_EQ(placement, c.rewritten);
        EXPECT_EQ(b.top, c.top);
        EXPECT_EQ(b.left, c.left);
        // Title, rule and five items make 7 rows, and the labels are 7 wide: the last row and
        // column lie 6 after the first.
        EXPECT_EQ(b.bottom, b.top + 6);
        EXPECT_EQ(b.right, b.left + 6);
    }
}

TEST(PopListAll, ShowsTheWholeListAndLeavesTheCountAlone) {
    SimMachine m;
    TypeKeys(m, {kUp, kEnter});
    const TextArray items(0, Numbered(6));
    std::string title = "All", placement = "0";
    int16_t count = 6, shadow = 0, selection = 1, result = 0;
    PopListAll(m, title, count, items, 99, 0, 7, 15, 1, placement, shadow, selection, result);
    EXPECT_EQ(result, 6);  // Up wraps: nothing scrolls
    EXPECT_EQ(count, 6);
}

}  // namespace
}  // namespace portalix
