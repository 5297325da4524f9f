/*
 * Drives the closing sequence on a simulated machine in a temporary directory, then checks the
 * screen, cursor and files it leaves. The fixture writes a notes file and two snapshot files, the
 * machine records what is visible at the first key wait, and Run turns the way the sequence ends
 * into a code. Together the cases pin an order: font command, cover and notes, key wait, saved
 * screen put back, cursor set, cursor file deleted, screen file deleted. The last tests run
 * portalix and the calculator in turn in one directory, where the snapshot files are the state
 * that passes between runs.
 */
#include "startup/closing_sequence.h"

#include <sys/stat.h>

#include <filesystem>

#include "calculator/calculator.h"
#include "screen/notes.h"
#include "screen/snapshots.h"
#include "startup/main_flow.h"
#include "test_support.h"
#include "text/text_screen.h"
#include "toolkit/key_texts.h"
#include "toolkit_support.h"
#include "unprivileged.h"

namespace portalix {
namespace {

using test::TempDir;

// Notes what the screen shows when the program first waits for a key.
class WatchedMachine : public SimMachine {
  public:
    using SimMachine::SimMachine;
    std::string readKey() override {
        // Only the first wait is recorded, and before the key is handed over: once it is, the
        // sequence goes on to put the user's screen over the prompt.
        if (!sawWait) {
            sawWait = true;
            promptRow = rowText(25);
            promptAttrs = rowAttrs(25);
            notesRow = rowText(23);
            tablesLoaded = state != nullptr && state->savedScreen.ScreenChars[1].size() == 80;
        }
        return SimMachine::readKey();
    }
    // Run points this at its own local state, so it may be followed only while the sequence is
    // running.
    const ProgramState* state = nullptr;  // the closing's, whose tables are looked at
    bool sawWait = false, tablesLoaded = false;
    std::string promptRow, promptAttrs, notesRow;
};

// The old name goes first because mkfifo fails on a name that exists. A failed ASSERT leaves only
// this helper, not the test that called it.
void MakePipe(const TempDir& dir, const std::string& name) {
    std::filesystem::remove(dir.file(name));
    ASSERT_EQ(mkfifo(dir.file(name).c_str(), 0666), 0);
}

class Closing : public ::testing::Test {
  protected:
    // Tests that loop over cases call this again for each one, since a completed closing deletes
    // both snapshot files. The image's length is passed explicitly because its seven leading bytes
    // include zeros, at which a plain C string would end.
    void SetUp() override {
        ResetTextScreen();
        dir.write(kNotesFile, "First note\r\nLast note\r\n\x1A");
        dir.write(kCursorFile, " 7 , 9 \r\n");
        // The user's screen as start-up kept it: every code and attribute.
        std::string image("\xFD\x00\xB8\x00\x00\xA0\x0F", 7);
        // One code and attribute pair for each of the 25 x 80 cells, which makes a file of 7 +
        // 4000 bytes. As 29 is odd, its multiples run through all 256 attribute values; cell 5,
        // for example, gets code 5 and attribute 145.
        for (int i = 0; i < 2000; ++i) {
            image += static_cast<char>(i % 256);
            image += static_cast<char>((i * 29) % 256);
        }
        dir.write(kScreenFile, image);
    }
    std::unique_ptr<WatchedMachine> machine() {
        SimMachine::Options o;
        o.directory = dir.path();
        auto m = std::make_unique<WatchedMachine>(o);
        // Character bytes lie at the even offsets, so the step of 2 leaves the attributes alone. A
        // screen full of T differs from both the cover and the saved image, which lets a test tell
        // how far the sequence got.
        for (int i = 0; i < pc::kPageBytes; i += 2) m->poke(0xB800, static_cast<uint16_t>(i), 'T');
        // The key comes late, so that the sequence really has to wait for it.
        m->typeKey("x", 5.0);
        return m;
    }
    // Runs the sequence; returns the exit code, or -1 after an error stop.
    static int Run(Machine& m, std::string* error = nullptr) {
        ProgramState state;
        // Run takes any Machine; one that is not a WatchedMachine simply goes without the link to
        // the state.
        if (auto* watched = dynamic_cast<WatchedMachine*>(&m)) watched->state = &state;
        try {
            RunClosingSequence(m, state);
        } catch (const ProgramEnd& end) {
            return end.exitCode;
        } catch (const PlatformError& e) {
            if (error) *error = e.what();
        }
        // Also reached if the sequence returns without throwing, so a result of 0 proves that it
        // ended through ProgramEnd.
        return -1;
    }
    std::string SavedChars(int row) const {
        return dir.read(kScreenFile).substr(7 + 160 * (row - 1), 160);
    }
    TempDir dir;
};

TEST_F(Closing, TheUsersScreenAndCursorComeBackAndTheSnapshotsGo) {
    auto m = machine();
    m->env["COMSPEC"] = "/bin/command";
    // A user font left by the program: the font restorer is what puts the
    // standard one back.
    m->loadGlyphs(0x80, {UserGlyph{.depicts = 0x2082, .plain = '2'}});
    std::string screenAtCommand;
    bool userFontAtCommand = false;
    // Runs at the moment the command is issued, so it shows the state between the start of the
    // closing and the cover: the old screen and the user font must both still be there.
    m->onCommand = [&](const SimMachine::Command&) {
        screenAtCommand = m->rowText(1);
        userFontAtCommand = m->userGlyph(0x80).has_value();
        return 0;
    };
    // Read before the run, which deletes the file. The cells start after the seven leading bytes.
    std::string saved = dir.read(kScreenFile).substr(7);
    EXPECT_EQ(Run(*m), 0);
    EXPECT_TRUE(userFontAtCommand);
    EXPECT_FALSE(m->userGlyph(0x80));

    ASSERT_EQ(m->commands.size(), 1u);
    EXPECT_EQ(m->commands[0].comspec, "/bin/command");
    EXPECT_EQ(m->commands[0].command, "RESTFONT.COM");
    EXPECT_EQ(screenAtCommand, std::string(80, 'T'));  // before the cover

    ASSERT_TRUE(m->sawWait);
    // The prompt is 19 characters long and starts at index 30, which is column 31.
    EXPECT_EQ(m->promptRow.substr(30, 19), ".. press any key ..");
    EXPECT_EQ(m->promptAttrs.substr(30, 19), std::string(19, '\x84'));
    EXPECT_EQ(m->promptRow.substr(0, 30), std::string(30, '\xB0'));
    // The notes file's last line, without its line end or the closing 0x1A byte, padded to 80
    // columns: 9 characters and 71 spaces.
    EXPECT_EQ(m->notesRow, "Last note" + std::string(71, ' '));
    // The row table is already filled at the wait, so the saved screen is read before the key and
    // not after it.
    EXPECT_TRUE(m->tablesLoaded);

    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 80; ++c) {
            // Offset of a cell's code, with its attribute in the next byte: row 2, column 3 gives
            // 2 * (80 + 2) = 164.
            std::size_t at = 2 * (80 * (r - 1) + c - 1);
            ASSERT_EQ(m->charAt(r, c), static_cast<uint8_t>(saved[at])) << r << "," << c;
            // Attributes come back without their top bit, the blink bit of PC text mode: the sixth
            // cell is saved as 0x91 and must show 0x11.
            ASSERT_EQ(m->attrAt(r, c), static_cast<uint8_t>(saved[at + 1]) & 0x7F) << r << "," << c;
        }
    EXPECT_EQ(m->cursor().row, 7);
    EXPECT_EQ(m->cursor().column, 9);
    EXPECT_FALSE(dir.exists(kCursorFile));
    EXPECT_FALSE(dir.exists(kScreenFile));
    EXPECT_EQ(m->bells, 0);
}

TEST_F(Closing, TheInterpreterIsCOMSPECUnlessItIsAbsentOrEmpty) {
    struct Case {
        std::optional<std::string> comspec;
        std::optional<std::string> used;
    } cases[] = {{std::nullopt, std::nullopt}, {"", std::nullopt}, {"/bin/sh", "/bin/sh"}};
    for (const auto& c : cases) {
        // The pass before deleted the snapshot files, and without a cursor file the sequence would
        // stop with an error.
        SetUp();
        auto m = machine();
        if (c.comspec) m->env["COMSPEC"] = *c.comspec;
        m->onCommand = [](const SimMachine::Command&) { return 1; };  // the status is not looked at
        EXPECT_EQ(Run(*m), 0);
        ASSERT_EQ(m->commands.size(), 1u);
        EXPECT_EQ(m->commands[0].comspec, c.used);
    }
}

// The first 7 bytes are skipped whatever they hold, and cells past the end of the file get code 0
// and attribute 0. With 167 bytes just row 1 is filled; anything after byte 4007 is ignored. A
// missing screen file does not stop the closing, though a missing cursor file does.
TEST_F(Closing, TheScreenFileGivesItsFirstBytesAndMissingOnesBlackCells) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        int rowsKept;
    } cases[] = {
        {"missing", std::nullopt, 0},
        {"empty", "", 0},
        {"one row", std::string(7, 'h') + std::string(160, 'x'), 1},
        {"longer than a snapshot",
         std::string(7, 'h') + std::string(4000, 'x') + std::string(1 << 20, 'y'), 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // SetUp has just written a full image, so it must go for the missing case to be one.
        std::filesystem::remove(dir.file(kScreenFile));
        if (c.file) dir.write(kScreenFile, *c.file);
        auto m = machine();
        EXPECT_EQ(Run(*m), 0);
        for (int r = 1; r <= 25; ++r) {
            // The file's x serves as both code and attribute; its top bit is clear, so the
            // attribute survives unchanged.
            EXPECT_EQ(m->rowText(r), std::string(80, r <= c.rowsKept ? 'x' : '\0')) << r;
            EXPECT_EQ(m->rowAttrs(r), std::string(80, r <= c.rowsKept ? 'x' : '\0')) << r;
        }
        EXPECT_FALSE(dir.exists(kScreenFile));
        EXPECT_FALSE(dir.exists(kCursorFile));
    }
}

// Each number is brought into range, rows to 1..25 and columns to 1..80, and text without numbers
// gives 1, 1. So -5 , 999 becomes row 1, column 80. The row 4000000000000 does not fit in 32 bits
// and must still end at 25, not wrap round to some other value.
TEST_F(Closing, ACursorFileOfNoValidPositionStillEndsTheSequence) {
    struct Case {
        std::string text;
        int row, column;
    } cases[] = {
        {" 25 , 1 \r\n", 25, 1},        {"", 1, 1}, {"junk", 1, 1}, {"-5 , 999 \r\n", 1, 80},
        {" 4000000000000 , 0 ", 25, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        dir.write(kCursorFile, c.text);
        auto m = machine();
        EXPECT_EQ(Run(*m), 0) << c.text;
        EXPECT_EQ(m->cursor().row, c.row) << c.text;
        EXPECT_EQ(m->cursor().column, c.column) << c.text;
        EXPECT_FALSE(dir.exists(kCursorFile));
        EXPECT_FALSE(dir.exists(kScreenFile));
    }
}

// The character at row 1, column 1 tells how far each case got: T means the stop came before the
// cover, 0xB0 after the cover but before the user's screen was back, and 0 after it was back,
// since the saved image's first code is 0.
TEST_F(Closing, FailuresStopWithTheSnapshotFilesLeft) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&, SimMachine&)> arrange;
        std::string error;
        char row1;  // what row 1 shows afterwards, column 1
        bool screenFileLeft;
    } cases[] = {
        {"no notes",
         [](const TempDir& d, SimMachine&) { std::filesystem::remove(d.file(kNotesFile)); },
         "File not found (COMMENT.DOC)", '\xB0', true},
        {"no cursor file",
         [](const TempDir& d, SimMachine&) { std::filesystem::remove(d.file(kCursorFile)); },
         "File not found (VXOVXOVX.CUR)", '\0', true},
        {"no interpreter",
         [](const TempDir&, SimMachine& m) {
             m.onCommand = [](const SimMachine::Command&) -> int {
                 throw PlatformError(errors::kFileNotFound, "/bin/none");
             };
         },
         "File not found (/bin/none)", 'T', true},
        {"cursor file a directory",
         [](const TempDir& d, SimMachine&) {
             std::filesystem::remove(d.file(kCursorFile));
             std::filesystem::create_directory(d.file(kCursorFile));
         },
         "Path/File access error (VXOVXOVX.CUR)", '\0', true},
        {"screen file a directory",
         [](const TempDir& d, SimMachine&) {
             std::filesystem::remove(d.file(kScreenFile));
             std::filesystem::create_directory(d.file(kScreenFile));
         },
         "Path/File access error (VXOVXOVX.SCR)", '\xB0', true},
        // Not waited on, not read through: a pipe or a link at a name is
        // refused as a directory is.
        {"notes a pipe", [](const TempDir& d, SimMachine&) { MakePipe(d, kNotesFile); },
         "Path/File access error (COMMENT.DOC)", '\xB0', true},
        {"notes a link to an endless device",
         [](const TempDir& d, SimMachine&) {
             std::filesystem::remove(d.file(kNotesFile));
             std::filesystem::create_symlink("/dev/zero", d.file(kNotesFile));
         },
         "Path/File access error (COMMENT.DOC)", '\xB0', true},
        {"screen file a pipe", [](const TempDir& d, SimMachine&) { MakePipe(d, kScreenFile); },
         "Path/File access error (VXOVXOVX.SCR)", '\xB0', true},
        {"screen file a link to a screen elsewhere",
         [](const TempDir& d, SimMachine&) {
             // The link leads to a good image, so the refusal can only come from its being a link.
             std::filesystem::rename(d.file(kScreenFile), d.file("ELSEWHERE.SCR"));
             std::filesystem::create_symlink(d.file("ELSEWHERE.SCR"), d.file(kScreenFile));
         },
         "Path/File access error (VXOVXOVX.SCR)", '\xB0', true},
        {"cursor file a pipe", [](const TempDir& d, SimMachine&) { MakePipe(d, kCursorFile); },
         "Path/File access error (VXOVXOVX.CUR)", '\0', true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This has to come before SetUp: opening a leftover pipe for writing could block, and a
        // leftover link could carry the writes to its target.
        for (const std::string& name : {kNotesFile, kScreenFile, kCursorFile})
            std::filesystem::remove_all(dir.file(name));  // whatever the case before planted
        SetUp();
        auto m = machine();
        c.arrange(dir, *m);
        // Taken after the case is arranged, because one case removes the cursor file itself.
        bool cursorFileThere = dir.exists(kCursorFile);
        std::string error;
        EXPECT_EQ(Run(*m, &error), -1);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(m->charAt(1, 1), static_cast<uint8_t>(c.row1));
        EXPECT_EQ(dir.exists(kCursorFile), cursorFileThere);
        EXPECT_EQ(dir.exists(kScreenFile), c.screenFileLeft);
    }
}

// A screen file of root's that only root may write, in the user's own
// directory: the directory would let its name go, but the file is not the
// user's to delete.  It stays, and the stop names it.
TEST_F(Closing, ASnapshotTheUserMayNotWriteIsNotDeleted) {
    if (geteuid() != 0) GTEST_SKIP() << "a file of another user's needs root to arrange";
    // The unprivileged user needs write permission on the directory to delete any name in it.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    // Mode 0644 lets the other user read the image but not write it, so the closing gets as far as
    // the deletion before it is refused.
    ASSERT_EQ(chmod(dir.file(kScreenFile).c_str(), 0644), 0);
    ASSERT_EQ(chown(dir.file(kCursorFile).c_str(), test::kNobody, test::kNobody), 0);
    const std::string screen = dir.read(kScreenFile);
    struct Result {
        int code;
        bool namesTheScreenFile;
    };
    // The error text is compared inside the scenario, so that only a number and a flag have to
    // come back from it.
    auto result = test::RunUnprivileged([&] {
        auto m = machine();
        std::string error;
        const int code = Run(*m, &error);
        return Result{code, error == "Permission denied (VXOVXOVX.SCR)"};
    });
    ASSERT_TRUE(result) << "the scenario did not finish";
    EXPECT_EQ(result->code, -1);
    EXPECT_TRUE(result->namesTheScreenFile);
    EXPECT_FALSE(dir.exists(kCursorFile));  // the user's own goes
    EXPECT_EQ(dir.read(kScreenFile), screen);
}

TEST_F(Closing, AKeyAlreadyWaitingEndsTheWaitAtOnce) {
    auto m = machine();
    // The fixture's own key is due only at 5.0, so a wait that overlooked this one would break the
    // limit of 1.0 below.
    m->typeKey("\x1B", 0);
    double before = m->elapsed();
    EXPECT_EQ(Run(*m), 0);
    EXPECT_LT(m->elapsed() - before, 1.0);
}

// The user's screen with a prompt on its last row and the cursor after it;
// portalix started there, Enter on its title hands over to the calculator.
void HandOverFromPrompt(SimMachine& m, const std::string& prompt) {
    // Row 25 begins at byte 24 * 160 = 3840, and each character takes every second byte from
    // there.
    for (std::size_t i = 0; i < prompt.size(); ++i)
        m.poke(0xB800, static_cast<uint16_t>(24 * 160 + 2 * i), prompt[i]);
    // Column 17 is right for a prompt of 16 characters, as both callers pass; one of another
    // length needs another column here.
    m.setCursor({25, 17, true});
    m.typeKey("\r", 2);
    EXPECT_THROW(RunPortalix(m), ProgramStarted);
}

// portalix hands over to the calculator, whose Leave gives the user's
// screen and cursor back and removes the snapshot files: the next run keeps
// and restores its own screen, not one from another day.
TEST(ProgramEnds, TheCalculatorsLeaveGivesTheScreenBackAndTheNextRunRestoresItsOwn) {
    TempDir dir;
    dir.write("BALORNIX.EXE", "#!/bin/sh\n");
    dir.write(kNotesFile, "Notes\r\n");
    SimMachine::Options o;
    o.directory = dir.path();
    const std::string prompt = "C:\\CHEM>portalix";

    {
        SimMachine first(o);  // each run holds the directory while it lasts
        HandOverFromPrompt(first, prompt);
        // The seven leading bytes and 25 * 80 * 2 bytes of cells.
        EXPECT_EQ(dir.read(kScreenFile).size(), 4007u);
        EXPECT_EQ(dir.read(kCursorFile), " 25 , 17 \r\n");
    }

    // The calculator in portalix's place, told so in its environment.
    {
        SimMachine calculator(o);
        // This variable is what sets the run apart from one started at a shell, which gets the
        // same keys in the next test and must leave the snapshot files alone.
        calculator.env[kStartedInPlaceVariable] = "1";
        test::TypeKeys(calculator, {keys::kEsc, "y", keys::kEnter});
        RunCalculator(calculator);
        EXPECT_EQ(calculator.rowText(25).substr(0, prompt.size()), prompt);
        EXPECT_EQ(calculator.rowText(1), std::string(80, ' '));
        EXPECT_EQ(calculator.cursor().row, 25);
        EXPECT_EQ(calculator.cursor().column, 17);
        EXPECT_FALSE(dir.exists(kScreenFile));
        EXPECT_FALSE(dir.exists(kCursorFile));
    }

    SimMachine second(o);
    // A fill unlike the first run's screen, so that a snapshot left over from that run would show
    // at the end.
    for (int i = 0; i < pc::kPageBytes; i += 2) second.poke(0xB800, static_cast<uint16_t>(i), 'Z');
    second.setCursor({3, 3, true});
    second.typeKey("\x1B", 2);
    // The second key is for the closing's wait; Esc has by then ended the title.
    second.typeKey(" ", 60);
    EXPECT_EQ(RunPortalix(second), 0);
    EXPECT_EQ(second.rowText(1), std::string(80, 'Z')) << "this run's screen";
    EXPECT_EQ(second.cursor().row, 3);
    EXPECT_EQ(second.cursor().column, 3);
    EXPECT_FALSE(dir.exists(kScreenFile));
    EXPECT_FALSE(dir.exists(kCursorFile));
}

// Started from a shell, the calculator leaves files it did not make alone.
TEST(ProgramEnds, TheCalculatorStartedFromAShellLeavesSnapshotFilesAlone) {
    TempDir dir;
    // Too short for a real image, so rewriting or deleting it would show in the comparison at the
    // end.
    dir.write(kScreenFile, "someone's");
    dir.write(kCursorFile, " 2 , 2 \r\n");
    SimMachine::Options o;
    o.directory = dir.path();
    SimMachine m(o);
    test::TypeKeys(m, {keys::kEsc, "y", keys::kEnter});
    RunCalculator(m);
    EXPECT_EQ(dir.read(kScreenFile), "someone's");
    EXPECT_EQ(dir.read(kCursorFile), " 2 , 2 \r\n");
}

// A calculator that ends without its Leave (killed, or one that knows
// nothing of the files) leaves them, and a later closing restores them.
TEST(ProgramEnds, SnapshotsLeftByTheCalculatorRunAreRestoredByALaterClosing) {
    TempDir dir;
    dir.write("BALORNIX.EXE", "#!/bin/sh\n");
    dir.write(kNotesFile, "Notes\r\n");
    SimMachine::Options o;
    o.directory = dir.path();
    const std::string prompt = "C:\\CHEM>portalix";

    {
        SimMachine first(o);
        HandOverFromPrompt(first, prompt);
        ASSERT_EQ(first.starts.size(), 1u);
        EXPECT_TRUE(first.starts[0].directoryLockPassedOn);  // the calculator holds it
        // Read while the first machine still exists, to show that the hand-over itself leaves both
        // files complete.
        std::string screen = dir.read(kScreenFile), cursor = dir.read(kCursorFile);
        EXPECT_EQ(screen.size(), 4007u);
        EXPECT_EQ(cursor, " 25 , 17 \r\n");
    }  // the calculator has ended

    SimMachine second(o);
    // No Z may be left at the end: with snapshots already present, start-up must keep them instead
    // of saving this screen over them.
    for (int i = 0; i < pc::kPageBytes; i += 2) second.poke(0xB800, static_cast<uint16_t>(i), 'Z');
    second.setCursor({3, 3, true});
    second.typeKey("\x1B", 2);
    second.typeKey(" ", 60);
    EXPECT_EQ(RunPortalix(second), 0);
    // The one command shows that the closing ran its font step once in this run.
    EXPECT_EQ(second.commands.size(), 1u);
    EXPECT_EQ(second.rowText(25).substr(0, prompt.size()), prompt);
    EXPECT_EQ(second.rowText(1), std::string(80, ' '));
    EXPECT_EQ(second.cursor().row, 25);
    EXPECT_EQ(second.cursor().column, 17);
    EXPECT_FALSE(dir.exists(kScreenFile));
    EXPECT_FALSE(dir.exists(kCursorFile));
}

}  // namespace
}  // namespace portalix
