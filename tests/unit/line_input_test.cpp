#include "toolkit/line_input.h"

#include "screen_picture.h"
#include "test_support.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using namespace test;

using keys::kBackspace;
using keys::kCtrlU;
using keys::kDelete;
using keys::kInsert;

// The field of these tests: frame line on row 4, the field on row 5 from
// column 10, eight columns wide, white on blue; texts of 12 characters at
// the most.  In the colour pictures the field is f, the insertion point c
// (blue on light grey) and o while typing overwrites (the same, blinking).
class LineInputRun : public testing::Test {
  protected:
    static constexpr int kFieldRow = 5, kFieldLeft = 10;

    // 0 for Enter, -1 for a cancel, 1 for an end key; `text` as a caller
    // that keeps the text after an end key but not after a cancel.
    int16_t Run(SimMachine& m, const std::string& initial) {
        text = initial;
        request.text = initial;
        answer = LineInput(m, request).run();
        if (answer.ended != Ended::Cancelled) text = answer.text;
        result = answer.ended == Ended::Chosen ? 0 : answer.ended == Ended::Cancelled ? -1 : 1;
        return result;
    }
    // Types the keys and Enter, then runs the input on `initial`.
    int16_t RunTyped(SimMachine& m, std::vector<std::string> keys, const std::string& initial) {
        keys.push_back(kEnter);
        TypeKeys(m, keys);
        return Run(m, initial);
    }
    // The field's eight cells, and its frame cells either side.
    std::string Field(const SimMachine& m) const { return Cells(m, kFieldRow, kFieldLeft, 8); }
    std::string FieldColours(const SimMachine& m) const {
        return Colours(m, {kFieldRow, kFieldLeft, kFieldRow, kFieldLeft + 7},
                       {{'f', 0x1F}, {'c', 0x71}, {'o', 0xF1}})
            .substr(1);
    }

    static LineInputRequest Request() {
        LineInputRequest r;
        r.placement = Placement::At(4, 10);
        r.width = 8;
        r.maxLength = 12;
        return r;
    }

    LineInputRequest request = Request();
    std::string text;
    int16_t result = 99;
    LineInputResult answer;
};

TEST_F(LineInputRun, EditingKeys) {
    struct Case {
        const char* what;
        std::string initial;
        std::vector<std::string> keys;
        std::string text, field, colours;
        int rejects;
    };
    // One case a line.
    // clang-format off
    const Case cases[] = {
        {"typing", "", {"H", "2", "O"}, "H2O", "H2O     ", "fffcffff", 0},
        {"Left, typing inserts", "H2O", {kLeft, "x"}, "H2xO", "H2xO    ", "fffcffff", 0},
        {"Home", "abc", {kHome, "x"}, "xabc", "xabc    ", "fcffffff", 0},
        {"End", "abc", {kHome, kEnd, "d"}, "abcd", "abcd    ", "ffffcfff", 0},
        {"Right", "abc", {kHome, kRight, "x"}, "axbc", "axbc    ", "ffcfffff", 0},
        {"Backspace", "abc", {kBackspace}, "ab", "ab      ", "ffcfffff", 0},
        {"Backspace at 0", "abc", {kHome, kBackspace}, "abc", "abc     ", "cfffffff", 1},
        {"Del", "abc", {kHome, kDelete}, "bc", "bc      ", "cfffffff", 0},
        {"Del at the end", "abc", {kDelete}, "abc", "abc     ", "fffcffff", 1},
        // Ctrl+U erases what stands before the insertion point.
        {"Ctrl+U", "abcdef", {kLeft, kLeft, kCtrlU}, "ef", "ef      ", "cfffffff", 0},
        {"Ctrl+U at 0", "abc", {kHome, kCtrlU}, "abc", "abc     ", "cfffffff", 1},
        {"Insert overwrites", "abc", {kHome, kInsert, "x", "y"}, "xyc", "xyc     ", "ffofffff", 0},
        {"overwrite at the end", "ab", {kInsert, "c"}, "abc", "abc     ", "fffoffff", 0},
        {"Insert twice", "abc", {kHome, kInsert, kInsert, "x"}, "xabc", "xabc    ", "fcffffff", 0},
        {"at the limit", "abcdefghijkl", {"m", kHome}, "abcdefghijkl", "abcdefgh", "cfffffff", 1},
        {"overwrite, limit", "abcdefghijkl", {kHome, kInsert, "z"}, "zbcdefghijkl", "zbcdefgh", "foffffff", 0},
        {"Left at 0", "ab", {kHome, kLeft}, "ab", "ab      ", "cfffffff", 1},
        {"Right at the end", "ab", {kRight}, "ab", "ab      ", "ffcfffff", 1},
        {"Home at 0, End at end", "ab", {kEnd, kHome, kHome}, "ab", "ab      ", "cfffffff", 2},
        {"other keys", "ab", {"\x02", "\x7f", keys::Extended(59)}, "ab", "ab      ", "ffcfffff", 3},
        // Ctrl+A and Ctrl+E to the start and the end, Ctrl+K erases to the
        // end, Ctrl+W the word before the insertion point with its blanks.
        {"Ctrl+A", "abc", {keys::kCtrlA, "x"}, "xabc", "xabc    ", "fcffffff", 0},
        {"Ctrl+E", "abc", {kHome, keys::kCtrlE, "d"}, "abcd", "abcd    ", "ffffcfff", 0},
        {"Ctrl+K", "abcdef", {kLeft, kLeft, keys::kCtrlK}, "abcd", "abcd    ", "ffffcfff", 0},
        {"Ctrl+K at the end", "ab", {keys::kCtrlK}, "ab", "ab      ", "ffcfffff", 1},
        {"Ctrl+W", "H2 + O2", {keys::kCtrlW}, "H2 + ", "H2 +    ", "fffffcff", 0},
        {"Ctrl+W, blanks", "ab cd  ", {keys::kCtrlW}, "ab ", "ab      ", "fffcffff", 0},
        {"Ctrl+W inside", "ab cd", {kLeft, keys::kCtrlW}, "ab d", "ab d    ", "fffcffff", 0},
        {"Ctrl+W at 0", "ab", {kHome, keys::kCtrlW}, "ab", "ab      ", "cfffffff", 1},
        // A text longer than the field scrolls to keep the insertion point
        // in view, and one longer than the limit is cut.
        {"scrolled", "abcdefghij", {}, "abcdefghij", "defghij ", "fffffffc", 0},
        {"scrolled back", "abcdefghij", {kHome}, "abcdefghij", "abcdefgh", "cfffffff", 0},
        {"scrolled, moved", "abcdefghij", {kHome, kEnd, kLeft, kLeft}, "abcdefghij", "defghij ", "fffffcff", 0},
        {"cut", "abcdefghijklmn", {}, "abcdefghijkl", "fghijkl ", "fffffffc", 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SimMachine m;
        SCOPED_TRACE(c.what);
        request = Request();
        EXPECT_EQ(RunTyped(m, c.keys, c.initial), 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(Field(m), c.field);
        EXPECT_EQ(FieldColours(m), c.colours);
        EXPECT_EQ(RejectSounds(m), c.rejects);
    }
}

// An answered entry: the first character typed starts a new one; a key
// that moves or edits first keeps it.
TEST_F(LineInputRun, AnAnsweredEntryIsReplacedByTypingOrKeptByAMove) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        std::string text;
    } cases[] = {
        {"typed", {"C", "O"}, "CO"},
        {"Left first", {kLeft, "x"}, "H2xO"},
        {"Home first", {kHome, "x"}, "xH2O"},
        {"End first", {kEnd, "2"}, "H2O2"},
        {"Backspace first", {kBackspace, "x"}, "H2x"},
    };
    for (const auto& c : cases) {
        SimMachine m;
        SCOPED_TRACE(c.what);
        request = Request();
        request.replaceOnType = true;
        EXPECT_EQ(RunTyped(m, c.keys, "H2O"), 0);
        EXPECT_EQ(text, c.text);
        EXPECT_FALSE(answer.replaceOnType);
    }
    // An end key leaves it answered, for the caller to go on with.
    SimMachine m;
    TypeKeys(m, {keys::kPageUp});
    request = Request();
    request.replaceOnType = true;
    request.endKeys = {keys::kPageUp};
    EXPECT_EQ(Run(m, "H2O"), 1);
    EXPECT_TRUE(answer.replaceOnType);
}

TEST_F(LineInputRun, DrawsTheFrameCaptionAndScrollMarks) {
    SimMachine m;
    m.typeKey(kEnter, 1);
    request.caption = "Formula";  // widens the field to 12 columns
    request.maxLength = 30;
    request.cursor = 12;
    EXPECT_EQ(Run(m, "C6H12O6 + 6O2 -> 6CO2"), 0);
    // Scrolled one character in to show the insertion point: text hidden on
    // both sides.
    EXPECT_EQ(Glyphs(m, {4, 9, 6, 22}), R"(
┌─[Formula]──┐
◄6H12O6 + 6O2►
└────────────┘)");
    EXPECT_EQ(m.attrAt(4, 9), 0x1F);
    EXPECT_EQ(m.attrAt(5, 9), 0x1F);
}

// The marks on the frame say that text is hidden on that side, and only
// then: texts one shorter than the field, as long, and one longer, with the
// insertion point at either end (at the end it takes a cell of its own).
TEST_F(LineInputRun, ScrollMarksAtTheFieldsWidthAndOneEitherSide) {
    struct Case {
        std::string text;
        int cursor;
        std::string row;  // the field and the frame cell either side
    };
    const Case cases[] = {
        {"ABCDEFG", 0, "│ABCDEFG │"},   {"ABCDEFG", 7, "│ABCDEFG │"},
        {"ABCDEFGH", 0, "│ABCDEFGH│"},  {"ABCDEFGH", 8, "◄BCDEFGH │"},
        {"ABCDEFGHI", 0, "│ABCDEFGH►"}, {"ABCDEFGHI", 9, "◄CDEFGHI │"},
    };
    for (const Case& c : cases) {
        SimMachine m;
        m.typeKey(kEnter, 1);
        request.cursor = c.cursor;
        EXPECT_EQ(Run(m, c.text), 0);
        EXPECT_EQ(Glyphs(m, {kFieldRow, kFieldLeft - 1, kFieldRow, kFieldLeft + 8}), "\n" + c.row)
            << c.text << " with the insertion point at " << c.cursor;
    }
}

TEST_F(LineInputRun, EscAndAClickOutsideCancelAndLeaveTheText) {
    for (bool click : {false, true}) {
        SimMachine m(WithMouse(SimMouse::Present));
        TypeKeys(m, {"x", kBackspace, "y"});
        if (click) {
            ClickCell(m, 12, 40, 5);
        } else {
            m.typeKey(kEsc, 5);
        }
        InputHistory history;
        request = Request();
        request.history = &history;
        EXPECT_EQ(Run(m, "abc"), -1);
        EXPECT_EQ(text, "abc");
        EXPECT_EQ(history.size(), 0u);
        EXPECT_FALSE(m.mouse()->pointerShown());
    }
}

TEST_F(LineInputRun, AClickOutsideEndsTheInputWithItsCellWhereAsked) {
    SimMachine m(WithMouse(SimMouse::Present));
    TypeKeys(m, {"x"});
    ClickCell(m, 12, 40, 5);
    request = Request();
    request.endOnOutsideClick = true;
    Run(m, "ab");
    EXPECT_EQ(answer.ended, Ended::Clicked);
    EXPECT_EQ(answer.clickRow, 12);
    EXPECT_EQ(answer.clickColumn, 40);
    EXPECT_EQ(answer.text, "abx");
}

TEST_F(LineInputRun, ClicksPutTheInsertionPoint) {
    struct Case {
        const char* what;
        std::string initial;
        int row, column;
        std::string text;  // after the click, "x" and Enter
    } cases[] = {
        {"on a character", "abcdef", kFieldRow, kFieldLeft + 2, "abxcdef"},
        {"on the first cell", "abcdef", kFieldRow, kFieldLeft, "xabcdef"},
        {"past the end of the text", "abcdef", kFieldRow, kFieldLeft + 7, "abcdefx"},
        {"in a scrolled field", "abcdefghij", kFieldRow, kFieldLeft, "abcxdefghij"},
        {"on the frame: nothing", "abcdef", kFieldRow - 1, kFieldLeft + 2, "abcdefx"},
        {"on the frame beside the field", "abcdef", kFieldRow, kFieldLeft - 1, "abcdefx"},
    };
    for (const auto& c : cases) {
        SimMachine m(WithMouse(SimMouse::Present));
        ClickCell(m, c.row, c.column, 1);
        m.moveMouseToCell(20, 40, 2);
        TypeKeys(m, {"x", kEnter}, 3);
        SCOPED_TRACE(c.what);
        request = Request();
        EXPECT_EQ(Run(m, c.initial), 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(RejectSounds(m), 0);
    }
}

TEST_F(LineInputRun, UpAndDownGoThroughTheEntriesAcceptedBefore) {
    struct Case {
        std::vector<std::string> keys;
        std::string text;
        int rejects;
    } cases[] = {
        {{kUp}, "H2O", 0},
        {{kUp, kUp}, "NaCl", 0},
        {{kUp, kUp, kUp}, "NaCl", 1},
        {{kUp, kUp, kDown}, "H2O", 0},
        {{kUp, kDown}, "Fe", 0},  // back to what was being typed
        {{kDown}, "Fe", 1},
        {{kUp, "x"}, "H2Ox", 0},
    };
    for (const auto& c : cases) {
        SimMachine m;
        std::vector<std::string> keys = c.keys;
        keys.push_back(kEnter);
        TypeKeys(m, keys);
        InputHistory history;
        history.add("NaCl");
        history.add("H2O");
        request = Request();
        request.history = &history;
        EXPECT_EQ(Run(m, "Fe"), 0);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(RejectSounds(m), c.rejects);
        EXPECT_EQ(history.at(history.size() - 1), c.text);  // the accepted text is the newest
    }
}

TEST(InputHistory, KeepsNeitherEmptyEntriesNorRepeatsNorMoreThanItsCapacity) {
    InputHistory history(2);
    for (const char* entry : {"a", "", "b", "b", "c"}) history.add(entry);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history.at(0), "b");
    EXPECT_EQ(history.at(1), "c");
}

TEST_F(LineInputRun, WithoutAHistoryUpAndDownAreRefused) {
    SimMachine m;
    TypeKeys(m, {kUp, kDown, kEnter});
    EXPECT_EQ(Run(m, "ab"), 0);
    EXPECT_EQ(RejectSounds(m), 2);
}

TEST_F(LineInputRun, DisplayMappingChangesCellsNotTextOrPositions) {
    SimMachine m;
    TypeKeys(m, {kLeft, kLeft, "4", kEnter});
    // Digits as the codes 128 up; a mapping of the wrong length is evened out.
    request.display = [](const std::string& t) {
        std::string cells = t;
        for (char& c : cells)
            if (c >= '0' && c <= '9') c = static_cast<char>(128 + c - '0');
        return cells + "extra";
    };
    EXPECT_EQ(Run(m, "SO2-"), 0);
    EXPECT_EQ(text, "SO42-");
    EXPECT_EQ(Field(m), std::string("SO\x84\x82-   "));
    EXPECT_EQ(FieldColours(m), "fffcffff");
}

TEST_F(LineInputRun, CursorAndOverwriteComeInAndGoOut) {
    SimMachine m;
    TypeKeys(m, {"x", kInsert, kEnter});
    request.cursor = 1;
    EXPECT_EQ(Run(m, "abc"), 0);
    EXPECT_EQ(text, "axbc");
    EXPECT_EQ(answer.cursor, 2);
    EXPECT_TRUE(answer.overwrite);
    // Given back, they carry on where the last input stopped.
    request.cursor = answer.cursor;
    request.overwrite = answer.overwrite;

    SimMachine again;
    TypeKeys(again, {"y", kEnter});
    EXPECT_EQ(Run(again, "axbc"), 0);
    EXPECT_EQ(text, "axyc");
}

TEST(LineInputLayout, PlacementFormsAndTheCaption) {
    struct Case {
        std::string placement, caption, rewritten;
        int16_t width, row, left;
    } cases[] = {
        {"0", "", "0", 10, 12, 36},         // centre: column round(40 - 5 + 0.5)
        {"0", "Formula", "0", 12, 12, 34},  // 34.5 rounds to the even 34
        {"1", "", "1", 10, 7, 16},
        {"4:10", "", "04:010", 10, 5, 10},
        {":", "", "02:02", 10, 3, 2},
        {"30:99", "", "02:035", 10, 3, 35},  // round(40 - 5) = 35
    };
    for (const auto& c : cases) {
        LineInputRequest r;
        r.placement = ReadPlacement(c.placement, 2);
        r.caption = c.caption;
        r.width = 10;
        const LineInputLayout f = LayOutLineInput(r);
        SCOPED_TRACE(c.placement + " " + c.caption);
        EXPECT_EQ(LaidOutPlacementText(c.placement, f.row - 1, f.left), c.rewritten);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.row, c.row);
        EXPECT_EQ(f.left, c.left);
        EXPECT_EQ(f.right, f.left + f.width - 1);
    }
}

}  // namespace
}  // namespace portalix
