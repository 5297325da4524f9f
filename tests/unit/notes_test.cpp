/*
 * Runs ShowNotes against a simulated machine and checks what it leaves on the screen. A typical
 * test writes a notes file into a temporary directory that the machine uses as its own, fills the
 * screen with the cover, calls ShowNotes, and then reads rows, attributes, cursor, bells and
 * retrace waits back from the machine. The file has to be written and the cover drawn before
 * ShowNotes runs. The last test uses a plain line-by-line typist as the reference and expects the
 * same screen from both.
 */
#include "screen/notes.h"

#include <random>

#include "screen/wipes.h"
#include "screen_picture.h"
#include "test_support.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

using test::TempDir;

// One row of the cover as rowText returns it: 80 cells of B0h, the light shade that the pictures
// below show as ░.
const std::string kCover(80, '\xB0');

std::string Blank() {
    return std::string(80, ' ');
}
// Rows read back are 80 cells wide, so expected texts need their trailing blanks. The text may be
// at most 80 long: the subtraction is unsigned and would wrap to a huge count.
std::string Padded(const std::string& s) {
    return s + std::string(80 - s.size(), ' ');
}

class Notes : public ::testing::Test {
  protected:
    // The cursor and colour state of the text screen is not kept in a machine (the call takes
    // none), so it would carry over from one test to the next without this.
    void SetUp() override { ResetTextScreen(); }
    // The machine works in the fixture's temporary directory, so a file written through dir is the
    // one ShowNotes opens.
    SimMachine machine() {
        SimMachine::Options o;
        o.directory = dir.path();
        return SimMachine(o);
    }
    // The screen as the closing sequence leaves it for the notes.
    static void Cover(Machine& m) { CoverWipe(m, "\xB0", 0x30); }
    TempDir dir;
};

// CR LF, a lone CR and a lone LF each end a line, and 1Ah ends the text. Exactly 80 characters
// take one row, with no empty row from the line end behind them; the 81st character goes on to a
// row of its own.
TEST_F(Notes, LinesScrollUpFromTheBottomOfTheWindow) {
    // The text with 1Ah is split into two literals because C and D are hex digits and would be
    // read as part of the escape.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> rows;  // rows ending at row 23; row 24 is blank
    } cases[] = {
        {"CR LF lines", "AB\r\nCD\r\n", {"AB", "CD"}},
        {"no line end", "AB\r\nlast", {"AB", "last"}},
        {"text after 1Ah",
         "AB\r\n\x1A"
         "CD\r\n",
         {"AB"}},
        {"lone LF and CR", "a\nb\rc\r\n", {"a", "b", "c"}},
        {"empty line", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"80 characters", std::string(80, 'X') + "\r\nY\r\n", {std::string(80, 'X'), "Y"}},
        {"81 characters", std::string(81, 'X') + "\r\n", {std::string(80, 'X'), "X"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimMachine m = machine();
        dir.write(kNotesFile, c.text);
        Cover(m);
        ShowNotes(m);
        // Two rows give 24 - 2 = 22, so the text stands on rows 22 and 23 and rows 1 to 21 must
        // still be cover.
        int first = 24 - static_cast<int>(c.rows.size());
        for (int r = 1; r < first; ++r) EXPECT_EQ(m.rowText(r), kCover) << r;
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(m.rowText(first + static_cast<int>(i)), Padded(c.rows[i]));
        // Row 24 is blank even when the file has no final line end, so the last line is ended like
        // the others. Row 25 lies below the scrolling window and keeps its cover.
        EXPECT_EQ(m.rowText(24), Blank());
        EXPECT_EQ(m.rowAttrs(24), std::string(80, '\x30'));
        EXPECT_EQ(m.rowText(25), kCover);
        EXPECT_EQ(CursorRow(m), 24);
        EXPECT_EQ(CursorColumn(m), 1);
    }
}

// With an empty file, or 1Ah as the very first byte, there is no line to type: nothing scrolls,
// not even a blank row, and the cursor is at the bottom right corner.
TEST_F(Notes, NothingToShowLeavesTheCover) {
    for (std::string text : {std::string(), std::string("\x1A"
                                                        "hidden\r\n")}) {
        SimMachine m = machine();
        dir.write(kNotesFile, text);
        Cover(m);
        ShowNotes(m);
        for (int r = 1; r <= 25; ++r) EXPECT_EQ(m.rowText(r), kCover) << r;
        EXPECT_EQ(m.cursor().row, 25);
        EXPECT_EQ(m.cursor().column, 80);
    }
}

TEST_F(Notes, MoreLinesThanTheWindowScrollTheFirstOffTheTop) {
    SimMachine m = machine();
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "Line " + std::to_string(i) + "\r\n";
    dir.write(kNotesFile, text);
    Cover(m);
    ShowNotes(m);
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(m.rowText(r), Padded("Line " + std::to_string(r + 7)));
    EXPECT_EQ(m.rowText(24), Blank());
    EXPECT_EQ(m.rowText(25), kCover);
}

// Screens as a reader sees them, pinned as pictures.
TEST_F(Notes, AShortFileStandsOnCyanRowsBelowTheCover) {
    SimMachine m = machine();
    // Seven rows come of this, on rows 17 to 23: the 80 equals signs fill one and push K on to the
    // next. The tab moves on to column 9, the next multiple of eight plus one.
    dir.write(kNotesFile,
              "First line\r\nTab\there\r\nlone LF\nlone CR\r" + std::string(80, '=') + "K\r\nend");
    Cover(m);
    ShowNotes(m);
    // Rows 14 to 25, columns 1 to 12: characters on the left, attributes on the right, with c for
    // 30h.
    EXPECT_EQ(test::Picture(m, {14, 1, 25, 12}, {{'c', 0x30}}), R"(
░░░░░░░░░░░░ cccccccccccc
░░░░░░░░░░░░ cccccccccccc
░░░░░░░░░░░░ cccccccccccc
First line   cccccccccccc
Tab     here cccccccccccc
lone LF      cccccccccccc
lone CR      cccccccccccc
============ cccccccccccc
K            cccccccccccc
end          cccccccccccc
             cccccccccccc
░░░░░░░░░░░░ cccccccccccc)");
}

TEST_F(Notes, AHugeFileEndsWithItsLastLinesAboveTheCoveredBottomRow) {
    SimMachine m = machine();
    std::string text;
    // Row r ends up with line r + 2977, so row 1 shows 2978 and row 23 shows 3000.
    for (int i = 1; i <= 3000; ++i) text += "Line " + std::to_string(i) + "\r\n";
    dir.write(kNotesFile, text);
    Cover(m);
    ShowNotes(m);
    EXPECT_EQ(test::Glyphs(m, {1, 1, 3, 10}), R"(
Line 2978 
Line 2979 
Line 2980 )");
    EXPECT_EQ(test::Glyphs(m, {21, 1, 25, 10}), R"(
Line 2998 
Line 2999 
Line 3000 
          
░░░░░░░░░░)");
}

TEST_F(Notes, ControlCodesActOnTheScreen) {
    // A form feed clears the window and starts again at the top; a bell
    // sounds; cursor-up codes (30) go back over what was written.
    SimMachine m = machine();
    // After "two" the cursor is on row 3; two codes 1Eh take it to row 1, where "back" replaces
    // "one". That word has a literal of its own because b, a and c are hex digits and would extend
    // the escape.
    dir.write(kNotesFile,
              "gone\r\nx\x0C"
              "one\a\r\ntwo\r\n\x1E\x1E"
              "back\r\n");
    Cover(m);
    ShowNotes(m);
    EXPECT_EQ(m.bells, 1);
    EXPECT_EQ(test::Picture(m, {1, 1, 4, 8}, {{'c', 0x30}}), R"(
back     cccccccc
two      cccccccc
         cccccccc
         cccccccc)");
}

// Remembers what the screen showed at the end of each frame of the display.
class FrameRecorder : public SimMachine {
  public:
    using SimMachine::SimMachine;
    // Not every port read counts a retrace wait, so the count is compared before and after;
    // otherwise reads made while it stands at a multiple of 400 would record the same frame again.
    uint8_t in(uint16_t port) override {
        long before = retraceWaits;
        uint8_t value = SimMachine::in(port);
        if (retraceWaits != before && retraceWaits % 400 == 0) frames.push_back(rowText(23));
        return value;
    }
    std::vector<std::string> frames;  // row 23 of each frame
};

TEST_F(Notes, EachLineScrollsInAsAFrameOfItsOwn) {
    SimMachine::Options o;
    o.directory = dir.path();
    FrameRecorder m(o);
    dir.write(kNotesFile, "one\r\ntwo\r\n" + std::string(100, '=') + "\r\nlast");
    Cover(m);
    // Drops anything recorded while the cover was drawn, so that only frames of ShowNotes are
    // compared.
    m.frames.clear();
    ShowNotes(m);
    // Four lines make four frames. The 100 equals signs take two rows but one frame, taken when
    // row 23 already holds the remaining 20.
    EXPECT_EQ(m.frames, (std::vector<std::string>{Padded("one"), Padded("two"),
                                                  std::string(20, '=') + std::string(60, ' '),
                                                  Padded("last")}));
}

TEST_F(Notes, PacingStopsAfterASecondOfFrames) {
    // Lines with a bell in them are all typed: the pace must give out.
    SimMachine m = machine();
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "ring\a\r\n";
    dir.write(kNotesFile, text);
    Cover(m);
    long before = m.retraceWaits;
    ShowNotes(m);
    // 70 frames of 400 waits, 28000 in all, although 1000 lines are typed. The count is taken as a
    // difference because the cover may have waited too.
    EXPECT_EQ(m.retraceWaits - before, 70 * 400);
    EXPECT_EQ(m.rowText(23), Padded("ring"));
}

TEST_F(Notes, AMissingFileIsNotCaught) {
    SimMachine m = machine();
    try {
        ShowNotes(m);
        // Reached only when ShowNotes returns; the expected path is a PlatformError that names the
        // file.
        ADD_FAILURE() << "no notes file";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.error(), errors::kFileNotFound);
        EXPECT_EQ(e.subject(), kNotesFile);
    }
}

// The notes typed line by line with WriteLine, without leaving anything
// out: what ShowNotes must show, however it gets there.
void TypeEveryLine(Machine& m, const std::string& text) {
    // Without a 1Ah, find gives npos and substr takes the whole text.
    std::string body = text.substr(0, text.find('\x1A'));
    std::string line;
    // Set while characters wait for a line end, so a text that closes with one does not get an
    // extra empty line.
    bool pending = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c != '\r' && c != '\n') {
            line += c;
            pending = true;
            continue;
        }
        WriteLine(m, line);
        line.clear();
        pending = false;
        // Takes CR LF as one line end. LF followed by CR stays two, the second ending an empty
        // line.
        if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
    }
    if (pending) WriteLine(m, line);
}

TEST_F(Notes, LongNotesShowTheSameAsTypingEveryLine) {
    // A fixed seed, so a failing text comes up again on the next run.
    std::mt19937 random(7);
    auto plainLines = [&](int count, bool tabs) {
        std::string s;
        for (int i = 0; i < count; ++i) {
            // Lengths on either side of the 80-column edge, where wrapping differs, besides empty
            // lines and lines of several rows.
            int length = std::vector<int>{0, 1, 79, 80, 81, 160, 250}[random() % 7];
            for (int j = 0; j < length; ++j)
                s += tabs && random() % 9 == 0 ? '\t' : static_cast<char>('a' + random() % 26);
            // A lone CR, then an empty line ended by a lone LF, reads as a single CR LF; both ways
            // of typing must agree on that.
            s += std::vector<std::string>{"\r\n", "\r\n", "\n", "\r"}[random() % 4];
        }
        return s;
    };
    struct Case {
        const char* what;
        std::string text;
        bool fromTop;  // typing starts at row 1 instead of below the cover
    } cases[] = {
        {"plain lines", plainLines(3000, false), false},
        {"lines with tabs", plainLines(3000, true), false},
        {"from the top", plainLines(500, false), true},
        {"a few lines", plainLines(20, false), false},
        {"a huge line", std::string(100000, 'L') + "\r\nend", false},
        {"a huge line with tabs", std::string(30000, 'T') + "\t" + std::string(30000, 'U'), false},
        {"a bell and a clear",
         plainLines(400, false) + "\a\r\n" + plainLines(10, false) + "x\x0Cy\r\n" +
             plainLines(400, false),
         false},
        {"cursor moves",
         plainLines(300, false) +
             "\x0B\x1E\x1E"
             "up\r\n" +
             plainLines(5, false),
         false},
        {"binary",
         [&] {
             std::string s;
             for (int i = 0; i < 50000; ++i) s += static_cast<char>(random() % 256);
             return s;
         }(),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(kNotesFile, c.text);
        SimMachine shown = machine(), typed = machine();
        for (Machine* m : {static_cast<Machine*>(&shown), static_cast<Machine*>(&typed)}) {
            // Both machines share the one text screen state, so it is reset before each pass; the
            // second would otherwise start from what the first left. The move to row 1 has to come
            // after the cover, which would overrule it.
            ResetTextScreen();
            Cover(*m);
            if (c.fromTop) MoveCursor(*m, 1, 1);
            if (m == &shown)
                ShowNotes(*m);
            else
                TypeEveryLine(*m, c.text);
        }
        for (int r = 1; r <= 25; ++r) {
            EXPECT_EQ(shown.rowText(r), typed.rowText(r)) << r;
            EXPECT_EQ(shown.rowAttrs(r), typed.rowAttrs(r)) << r;
        }
        EXPECT_EQ(shown.cursor().row, typed.cursor().row);
        EXPECT_EQ(shown.cursor().column, typed.cursor().column);
        EXPECT_EQ(shown.bells, typed.bells);
    }
}

}  // namespace
}  // namespace portalix
