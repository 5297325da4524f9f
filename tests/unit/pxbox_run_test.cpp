/*
 * Runs whole pxbox commands on the simulated machine, from argument parsing to the printed answer,
 * the exit status and the page left behind. The keys, or a gauge's input, are laid down before the
 * run, because control returns only once the box has ended. RunWithKeys carries out that sequence
 * and leaves the machine with its caller, so a test can then search the screen for texts, frames
 * and colours. The tests that need only output and status are tables passed through Check.
 */
#include "pxbox/pxbox_run.h"

#include <sstream>
#include <utility>

#include "pxbox/item_file.h"
#include "pxbox/message_box.h"
#include "test_support.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using namespace test;

PxboxOutcome RunWithKeys(SimMachine& m, const std::vector<std::string>& args,
                         const std::vector<std::string>& keys, const std::string& input = "") {
    // Keys have to be queued before RunPxbox, which handles the whole wait itself; a key typed
    // after it would reach no box.
    TypeKeys(m, keys);
    const PxboxCommand command = ParsePxboxArgs(args);
    EXPECT_NE(command.action, PxboxCommand::Action::Error) << command.error;
    std::istringstream in(input);
    PxboxOutcome outcome = RunPxbox(m, command, in);
    // Checked after every run through here: the page's last cell lies outside these boxes and
    // keeps the backdrop's colour, and the cursor is hidden again even when an input field has
    // shown it.
    EXPECT_EQ(m.attrAt(25, 80), 0x17);  // the backdrop
    EXPECT_FALSE(m.cursor().visible);
    return outcome;
}

struct Case {
    std::vector<std::string> args, keys;
    std::string output;
    int status;
};

// A new machine for each case, so that keys left unread by one box cannot answer the next.
void Check(const Case& c) {
    SimMachine m;
    const PxboxOutcome outcome = RunWithKeys(m, c.args, c.keys);
    EXPECT_EQ(outcome.output, c.output) << ::testing::PrintToString(c.args);
    EXPECT_EQ(outcome.exitStatus, c.status) << ::testing::PrintToString(c.args);
}

// A choice counts its answers from 0 and exits with that number, while a list counts from 1 and
// exits with 0. Esc gives 255 in each box; -1 is printed with it only where a number is the
// answer, so a list with --print text prints nothing.
TEST(PxboxRun, PrintsTheAnswerAndExitsByIt) {
    const std::string kTab = "\t", kShiftTab = keys::Extended(15);
    const Case cases[] = {
        {{"choice", "Save?"}, {kRight, kEnter}, "1\n", 1},
        {{"choice", "Save?"}, {"n", "y", kEnter}, "0\n", 0},
        {{"choice", "Save?"}, {kTab, " "}, "1\n", 1},
        {{"choice", "Save?"}, {kTab, kShiftTab, " "}, "0\n", 0},
        {{"choice", "--choice", "1", "Save?"}, {kEsc}, "-1\n", 255},
        {{"list", "a", "b", "c"}, {kUp, kEnter}, "3\n", 0},
        {{"list", "--page", "2", "--select", "3", "a", "b", "c"}, {kEnter}, "3\n", 0},
        {{"list", "--print", "text", "--default", "Café", "Tea", "Café"}, {kEnter}, "Café\n", 0},
        {{"list", "--print", "text", "\tTea"}, {kEnter}, "\tTea\n", 0},
        {{"list", "a"}, {kEsc}, "-1\n", 255},
        {{"list", "--print", "text", "a"}, {kEsc}, "", 255},
        {{"message", "Done."}, {" "}, "", 0},
        {{"message", "Done."}, {kEsc}, "", 255},
        // Keys a box does not know leave the wait running.
        {{"message", "Done."}, {"x", kTab, kEnter}, "", 0},
        {{"input", "Your name?"}, {"A", "n", "n", kEnter}, "Ann\n", 0},
        {{"input", "--text", "Caf\xC3\xA9", "--title", "Name"}, {"s", kEnter}, "Cafés\n", 0},
        {{"input", "--text", "abc", "Edit"}, {kHome, keys::kDelete, kEnter}, "bc\n", 0},
        {{"input", "--text", "abc"}, {"x", kEsc}, "", 255},
    };
    for (const auto& c : cases) Check(c);
}

// Running out of time is told from Esc by the status, 124 against 255. Text typed into an input
// field by then is dropped, not printed.
TEST(PxboxRun, NoKeyWithinTheTimeout) {
    const Case cases[] = {
        {{"choice", "--timeout", "5", "Save?"}, {}, "-1\n", 124},
        {{"list", "--timeout", "5", "a", "b"}, {}, "-1\n", 124},
        {{"message", "--timeout", "0.5", "Done."}, {}, "", 124},
        {{"input", "--timeout", "2", "Name?"}, {"a"}, "", 124},
        // Each key starts the time again: keys at 1, 2 and 3 s, then none.
        {{"list", "--timeout", "1.5", "a", "b", "c"}, {kDown, kDown, kDown}, "-1\n", 124},
        {{"list", "--timeout", "1.5", "a", "b", "c"}, {kDown, kDown, kEnter}, "3\n", 0},
    };
    for (const auto& c : cases) Check(c);
}

TEST(PxboxRun, AListLongerThanSixteenBitsCount) {
    std::string lines;
    for (int i = 1; i <= 70000; ++i) lines += "Item " + std::to_string(i) + "\n";
    // Stands in for reading a file: it ignores the path, so "items" need not exist. finish() comes
    // after the last take(), and the empty optional reports no error, so parsing goes on to a List
    // command.
    const auto reader = [&](const std::string&, uint64_t, ListItems& items) {
        ItemLines taken(items);
        taken.take(lines);
        taken.finish();
        return std::optional<std::string>();
    };
    // The numbers lie around 65536 on purpose: held in 16 bits, 65537 would become 1 and Up would
    // lead elsewhere. With pages of 5, 65536 is 13107 * 5 + 1 and so opens the page that ends at
    // 65540. From the last page, Page Down comes round to item 1.
    struct Walk {
        std::vector<std::string> args, keys;
        std::string output, lastShown;
    } walks[] = {
        {{"--page", "5"}, {kEnd, kEnter}, "70000\n", "Item 70000"},
        {{"--page", "5", "--select", "69999"}, {kDown, kEnter}, "70000\n", "Item 70000"},
        {{"--page", "5", "--select", "65537", "--print", "text"},
         {kUp, kEnter},
         "Item 65536\n",
         "Item 65540"},
        {{"--page", "5", "--default", "Item 70000"}, {kPageDown, kEnter}, "1\n", "Item 5"},
    };
    for (const auto& w : walks) {
        SimMachine m;
        TypeKeys(m, w.keys);
        std::vector<std::string> args{"list", "--file", "items"};
        args.insert(args.end(), w.args.begin(), w.args.end());
        // RunWithKeys parses without a reader, so its steps are repeated here with one.
        const PxboxCommand command = ParsePxboxArgs(args, reader);
        ASSERT_EQ(command.action, PxboxCommand::Action::List) << command.error;
        std::istringstream none;
        const PxboxOutcome outcome = RunPxbox(m, command, none);
        EXPECT_EQ(outcome.output, w.output) << w.args.back();
        EXPECT_NE(FindOnScreen(m, w.lastShown).first, 0) << w.args.back();
    }
}

TEST(PxboxRun, AMessageWrapsItsLinesInsideItsFrame) {
    SimMachine m;
    // 91 characters are too many for an 80-column page, so the line breaks at its blank, which is
    // dropped: the b's start in the same column as the a's.
    const std::string line = std::string(60, 'a') + " " + std::string(30, 'b');
    RunWithKeys(m, {"message", "--title", "Note", line}, {kEnter});
    const auto [row, column] = FindOnScreen(m, std::string(60, 'a'));
    ASSERT_GT(row, 0);
    // Screen columns count from 1 and the string from 0, hence column - 1. The 31st character
    // shows that nothing follows the b's.
    EXPECT_EQ(m.rowText(row + 1).substr(static_cast<size_t>(column - 1), 31),
              std::string(30, 'b') + " ");
    EXPECT_EQ(m.charAt(row, column - 2), 0xB3);  // the frame, a blank column away
    EXPECT_NE(FindOnScreen(m, "Note").first, 0);
    EXPECT_NE(FindOnScreen(m, "   OK   ").first, 0);
}

TEST(PxboxRun, AnInputFieldSitsInsideTheBoxBelowTheLines) {
    SimMachine m;
    RunWithKeys(m, {"input", "--width", "30", "--text", "hello", "Your greeting?"}, {kEnter});
    const auto [line, lineColumn] = FindOnScreen(m, "Your greeting?");
    // The question must not contain "hello", or this search could find it instead of the field.
    const auto [field, fieldColumn] = FindOnScreen(m, "hello");
    ASSERT_GT(line, 0);
    EXPECT_EQ(field, line + 3);  // a blank row and the field's frame between
    EXPECT_EQ(fieldColumn, lineColumn + 1);
    EXPECT_EQ(m.attrAt(field, fieldColumn), 0x70);
}

// A line longer than a screen line is passed over, never read as a
// percentage (a stream of zeros without a line end is such a line).
TEST(PxboxRun, AGaugeSkipsLinesLongerThanAScreenLine) {
    // 78 blanks and "70" make exactly 80 characters, still read as 70; one blank more makes 81 and
    // the 30 stays, with or without a line end. The last case shows that reading resumes after an
    // overlong line, and that a final line needs no line end.
    const std::string blanks(78, ' ');
    const std::pair<std::string, std::string> cases[] = {
        {"30\n" + blanks + "70\n", "70%"},  // 80 characters: a screen line
        {"30\n" + blanks + " 70\n", "30%"},
        {"30\n" + blanks + " 70", "30%"},
        {"30\n" + std::string(100000, '\0') + "\n" + blanks + "70", "70%"},
    };
    for (const auto& [input, shown] : cases) {
        SimMachine m;
        // No keys are needed: the end of the input ends a gauge, with status 0.
        EXPECT_EQ(RunWithKeys(m, {"gauge", "files"}, {}, input).exitStatus, 0);
        EXPECT_GT(FindOnScreen(m, shown).first, 0) << shown;
    }
}

// The line that is no number is passed over, and the blanks around 40 do not matter.
TEST(PxboxRun, AGaugeShowsEachPercentageItReads) {
    SimMachine m;
    const PxboxOutcome outcome =
        RunWithKeys(m, {"gauge", "--title", "Copying", "files"}, {}, "10\nnot a number\n 40 \n");
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.output, "");
    const auto [row, column] = FindOnScreen(m, "40%");
    ASSERT_GT(row, 0);
    // 40% of the bar's columns are in the bar's colour, the rest shaded.
    const MessageBoxLayout b = LayOutMessageBox({"files"}, "Copying", "0", GaugeShape());
    // The two frame columns are taken off, and the division rounds down: a bar of 51 columns would
    // have 20 filled, from left + 1 to left + 20, with left + 21 the first shaded one.
    const int width = b.width - 2, filled = width * 40 / 100;
    EXPECT_EQ(m.attrAt(row, b.left + 1), 0x70);
    EXPECT_EQ(m.attrAt(row, b.left + filled), 0x70);
    EXPECT_NE(m.attrAt(row, b.left + filled + 1), 0x70);
    EXPECT_EQ(m.charAt(row, b.left + width), 0xB0);
    EXPECT_LT(column, b.left + width);
}

// Lines waiting at once are all read before the bar is drawn again: a
// hundred values fed at once take no pause of their own, and the last one
// shows.
TEST(PxboxRun, AGaugeFedAtOnceDrawsTheLastValueWithoutPausing) {
    std::string lines;
    for (int p = 0; p <= 100; ++p) lines += std::to_string(p) + "\n";
    SimMachine m;
    EXPECT_EQ(RunWithKeys(m, {"gauge", "files"}, {}, lines).exitStatus, 0);
    EXPECT_GT(FindOnScreen(m, "100%").first, 0);
    // Simulated time, not the test's own: even 1 ms for each of the 101 values would come to 0.101
    // s and fail.
    EXPECT_LT(m.elapsed(), 0.1);
}

// Without a title the box has no rule and title rows: the first line
// stands right under a blank row below the frame.
TEST(PxboxRun, AMessageWithoutATitleDrawsNoTitleBar) {
    SimMachine m;
    RunWithKeys(m, {"message", "All files copied."}, {kEnter});
    const auto [row, column] = FindOnScreen(m, "All files copied.");
    ASSERT_GT(row, 0);
    // Cast to char because rowText holds chars: where char is signed, 218 is stored as a negative
    // value and would not equal the plain int.
    const char kTopLeft = static_cast<char>(218);
    // Index column - 3 is screen column column - 2: the frame stands one blank column left of the
    // text and one blank row above it.
    EXPECT_EQ(m.rowText(row - 2)[static_cast<size_t>(column - 3)], kTopLeft);
    EXPECT_EQ(m.rowText(row - 1).find(static_cast<char>(205)), std::string::npos);
    SimMachine titled;
    RunWithKeys(titled, {"message", "--title", "Done", "All files copied."}, {kEnter});
    // With a title, two rows lie between it and the first line.
    EXPECT_EQ(FindOnScreen(titled, "All files copied.").first,
              FindOnScreen(titled, "Done").first + 3);
}

}  // namespace
}  // namespace portalix
