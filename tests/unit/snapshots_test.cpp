/*
 * Checks how the page in video memory and the cursor position are written to two small files and
 * read back, by running the save and load functions on a simulated machine whose files are real
 * ones in a temporary directory. Tests plant files there, run a save, and then read the bytes
 * straight from disk, so what counts is what the next run would find. Failures come either from
 * the machine's fault hook, which picks them by operation and name, or from real conditions such
 * as a file size limit, a pipe or a link. The last test runs the whole start-up and looks at the
 * two files it leaves.
 */
#include "screen/snapshots.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "startup/main_flow.h"
#include "test_support.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

using test::TempDir;

class Snapshots : public ::testing::Test {
  protected:
    // The reset takes no machine, so what it clears is not held by one; without it a test could
    // start from what the one before it left.
    void SetUp() override { ResetTextScreen(); }
    // Every machine of a test is built over the same directory, so it finds the files an earlier
    // one wrote. Loops over cases therefore remove the files themselves.
    SimMachine machine(AdapterKind adapter = AdapterKind::Vga) {
        SimMachine::Options o;
        o.adapter = adapter;
        o.directory = dir.path();
        return SimMachine(o);
    }
    // Fills the page with a pattern that every byte position can be told by.
    static void FillPage(SimMachine& m, uint16_t segment) {
        // Seven is odd, so a block of 256 bytes holds 256 different values, and i / 256 raises
        // each block by one. Position 256 holds 1, where 7 * 256 alone would wrap to 0 like
        // position 0, so a page saved from a wrong offset does not match.
        for (int i = 0; i < pc::kPageBytes; ++i)
            m.poke(segment, static_cast<uint16_t>(i), static_cast<uint8_t>(i * 7 + i / 256));
    }
    // Built byte by byte, so zero bytes in the page stay in the string instead of ending it.
    static std::string PageBytes(SimMachine& m, uint16_t segment) {
        std::string s;
        for (int i = 0; i < pc::kPageBytes; ++i)
            s += static_cast<char>(m.peek(segment, static_cast<uint16_t>(i)));
        return s;
    }
    // The framework makes a new fixture for each test, so each starts with its own directory.
    // Machines are locals of the test body and are gone before it.
    TempDir dir;
};

TEST_F(Snapshots, ScreenFileIsTheHeaderAndThePage) {
    struct Case {
        AdapterKind adapter;
        uint16_t segment;
        // The explicit length of 7 keeps the zero bytes, at which a plain literal would end. Words
        // are stored low byte first: 00 B8 is segment 0xB800, and A0 0F is 0x0FA0, the 4000 bytes
        // of the page.
        std::string header;
    } cases[] = {
        {AdapterKind::Vga, 0xB800, std::string("\xFD\x00\xB8\x00\x00\xA0\x0F", 7)},
        {AdapterKind::Monochrome, 0xB000, std::string("\xFD\x00\xB0\x00\x00\xA0\x0F", 7)},
    };
    for (const auto& c : cases) {
        SimMachine m = machine(c.adapter);
        EXPECT_EQ(VideoSegment(m), c.segment);
        FillPage(m, c.segment);
        SaveScreenOnce(m);
        std::string file = dir.read(kScreenFile);
        // Seven header bytes and 4000 page bytes. It is an ASSERT because substr(7) below throws
        // on a file shorter than the header.
        ASSERT_EQ(file.size(), 4007u);
        EXPECT_EQ(file.substr(0, 7), c.header);
        EXPECT_EQ(file.substr(7), PageBytes(m, c.segment));
        // A file already there is kept, so without this the second adapter's save would write
        // nothing and the first one's bytes would be compared.
        std::filesystem::remove(dir.file(kScreenFile));
    }
}

TEST_F(Snapshots, CursorFileIsOneLineWithRowAndColumn) {
    struct Case {
        int row, column;
        // Each number has a blank or a minus sign before it and a blank after it, and the line
        // ends in CR and LF.
        std::string line;
    } cases[] = {
        {12, 1, " 12 , 1 \r\n"},
        {25, 1, " 25 , 1 \r\n"},
        {1, 80, " 1 , 80 \r\n"},
    };
    for (const auto& c : cases) {
        SimMachine m = machine();
        MoveCursor(m, c.row, c.column);
        SaveCursorOnce(m);
        EXPECT_EQ(dir.read(kCursorFile), c.line);
        std::filesystem::remove(dir.file(kCursorFile));
    }
    EXPECT_EQ(CursorLine(25, 1).size(), 10u);
    // The sign takes the place of the leading blank, so -3 needs no more room than 3.
    EXPECT_EQ(CursorLine(-3, 7), "-3 , 7 \r\n");
}

TEST_F(Snapshots, FilesAlreadyPresentAreKeptWhateverTheyHold) {
    SimMachine m = machine();
    dir.write(kScreenFile, "not a snapshot");
    // An empty file counts as present too: the save goes by existence, not by size or content.
    dir.write(kCursorFile, "");
    SaveScreenOnce(m);
    SaveCursorOnce(m);
    EXPECT_EQ(dir.read(kScreenFile), "not a snapshot");
    EXPECT_EQ(dir.read(kCursorFile), "");
}

TEST_F(Snapshots, OnlyTheMissingFileIsWritten) {
    SimMachine m = machine();
    dir.write(kCursorFile, " 3 , 4 \r\n");
    // The two saves decide separately, so half a pair is completed without touching the half that
    // is there.
    SaveScreenOnce(m);
    SaveCursorOnce(m);
    EXPECT_EQ(dir.read(kScreenFile).size(), 4007u);
    EXPECT_EQ(dir.read(kCursorFile), " 3 , 4 \r\n");
}

TEST_F(Snapshots, AFailedExistenceTestCountsAsMissing) {
    SimMachine m = machine();
    dir.write(kScreenFile, "old");
    dir.write(kCursorFile, "old");
    // The hook is asked before an operation: a returned error makes it fail, nullopt lets it go
    // ahead. It ignores the name here, so opening either file fails.
    m.files().fault = [](FileOp op, const std::string&) -> std::optional<std::string> {
        if (op == FileOp::Open) return errors::kDeviceIo;
        return std::nullopt;
    };
    SaveScreenOnce(m);
    SaveCursorOnce(m);
    // The old text is replaced, because the file could not be opened to show that it exists. The
    // write itself is not an Open operation and still succeeds.
    EXPECT_EQ(dir.read(kScreenFile).size(), 4007u);
    EXPECT_EQ(dir.read(kCursorFile), " 1 , 1 \r\n");
}

TEST_F(Snapshots, AFailedWriteIsReportedAndLeavesNoFile) {
    SimMachine m = machine();
    m.files().fault = [](FileOp op, const std::string&) -> std::optional<std::string> {
        if (op == FileOp::WriteWhole) return errors::kDiskFull;
        return std::nullopt;
    };
    std::string subject;
    EXPECT_EQ(test::ErrorOf([&] { SaveScreenOnce(m); }, &subject), errors::kDiskFull);
    // The subject is the plain snapshot name, not the name of the file it is prepared in.
    EXPECT_EQ(subject, kScreenFile);
    EXPECT_EQ(test::ErrorOf([&] { SaveCursorOnce(m); }, &subject), errors::kDiskFull);
    EXPECT_EQ(subject, kCursorFile);
    EXPECT_FALSE(dir.exists(kScreenFile));
    EXPECT_FALSE(dir.exists(kCursorFile));
}

// The disk full at the cursor file: the screen file this run wrote goes
// again, so that the next run does not keep half a pair as its own; one
// an earlier run left stays, with its pair partly held as before.
TEST_F(Snapshots, ACursorFileThatCannotBeWrittenTakesThisRunsScreenFileWithIt) {
    for (bool earlierScreen : {false, true}) {
        SCOPED_TRACE(earlierScreen ? "a screen file of an earlier run" : "no screen file yet");
        // Each pass gets a directory of its own, so the second does not depend on what the first
        // left behind.
        TempDir fresh;
        SimMachine::Options o;
        o.directory = fresh.path();
        SimMachine m(o);
        if (earlierScreen) fresh.write(kScreenFile, "earlier");
        m.files().fault = [](FileOp op, const std::string& name) -> std::optional<std::string> {
            // Failing by name as well as by operation lets the screen file be written first, which
            // gives the clean-up something to take away.
            if (op == FileOp::WriteWhole && name == kCursorFile) return errors::kDiskFull;
            return std::nullopt;
        };
        std::string subject;
        EXPECT_EQ(test::ErrorOf([&] { SaveSnapshotsOnce(m); }, &subject), errors::kDiskFull);
        EXPECT_EQ(subject, kCursorFile);
        // The flag is also the expected result: a screen file from before stays, one written by
        // this run is gone.
        EXPECT_EQ(fresh.exists(kScreenFile), earlierScreen);
        if (earlierScreen) {
            EXPECT_EQ(fresh.read(kScreenFile), "earlier");
        }
        EXPECT_FALSE(fresh.exists(kCursorFile));
    }
}

// A file size limit makes the disk refuse the snapshot after its first
// bytes, as a disk that fills up part way does.
class FileSizeLimit {
  public:
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error instead, so it has to be ignored before the limit is set.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        // Only the soft limit goes down. The hard one stays, since an unprivileged process could
        // not raise it again. The limit holds for the whole process, so keep the object's scope
        // small.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is lifted before the signal gets its old handler back; the other way round, a
    // write in between could end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

TEST_F(Snapshots, AWriteCutShortPartWayLeavesNoFileAndALaterRunWritesItWhole) {
    SimMachine m = machine();
    // What a run killed while writing leaves: a partly written file under
    // the name the snapshot is prepared in.
    dir.write("." + kScreenFile + ".tmp", "\xFD\x00\xB8");
    {
        // 1000 bytes is less than the 4007 needed, so the write starts and is then cut short. The
        // inner block ends the limit before the second save.
        FileSizeLimit limit(1000);
        try {
            SaveScreenOnce(m);
            ADD_FAILURE() << "a file past the limit was written";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.error(), errors::kDiskFull);
            EXPECT_EQ(e.subject(), kScreenFile);
        }
    }
    // Empty means that the partly written file planted above is gone as well, not just the one
    // from this run.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    SaveScreenOnce(m);
    EXPECT_EQ(dir.read(kScreenFile).size(), 4007u);
    // One entry in all: the finished snapshot, with no prepared file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(Snapshots, SnapshotNamesTakenByDirectoriesStopWithTheirName) {
    SimMachine m = machine();
    std::filesystem::create_directory(dir.file(kScreenFile));
    std::filesystem::create_directory(dir.file(kCursorFile));
    std::string subject;
    EXPECT_EQ(test::ErrorOf([&] { SaveScreenOnce(m); }, &subject), errors::kPathAccess);
    EXPECT_EQ(subject, kScreenFile);
    EXPECT_EQ(test::ErrorOf([&] { SaveCursorOnce(m); }, &subject), errors::kPathAccess);
    EXPECT_EQ(subject, kCursorFile);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file(kScreenFile)));
}

// A pipe at a snapshot name is not waited on, a link not written through:
// the start-up stops with the name, and what stands there stays.
TEST_F(Snapshots, PipesAndLinksAtTheSnapshotNamesStopWithTheirName) {
    TempDir elsewhere;
    elsewhere.write("THEIRS.TXT", "theirs");
    struct Kind {
        const char* what;
        // The makers return void because ASSERT_EQ needs that. A failed ASSERT inside one leaves
        // the lambda only, not the test.
        std::function<void(const std::string&)> make;
    } kinds[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
        {"a link",
         [&](const std::string& path) {
             std::filesystem::create_symlink(elsewhere.file("THEIRS.TXT"), path);
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // Clears what the pass before made. remove_all takes away a link itself, not its target,
        // and does not mind a name that is missing, as in the first pass.
        std::filesystem::remove_all(dir.file(kScreenFile));
        std::filesystem::remove_all(dir.file(kCursorFile));
        kind.make(dir.file(kScreenFile));
        kind.make(dir.file(kCursorFile));
        SimMachine m = machine();
        std::string subject;
        EXPECT_EQ(test::ErrorOf([&] { SaveScreenOnce(m); }, &subject), errors::kPathAccess);
        EXPECT_EQ(subject, kScreenFile);
        EXPECT_EQ(test::ErrorOf([&] { SaveCursorOnce(m); }, &subject), errors::kPathAccess);
        EXPECT_EQ(subject, kCursorFile);
        // symlink_status looks at the link itself. A plain is_regular_file on the path would
        // follow it to THEIRS.TXT and find a regular file.
        EXPECT_FALSE(std::filesystem::is_regular_file(
            std::filesystem::symlink_status(dir.file(kScreenFile))));
        EXPECT_EQ(elsewhere.read("THEIRS.TXT"), "theirs");
    }
}

// A hard link at a snapshot name, or at the name it is prepared under,
// shares a file elsewhere: that file keeps its text.
TEST_F(Snapshots, HardLinksAtTheSnapshotNamesLeaveTheLinkedFileAlone) {
    for (const std::string& name :
         {kScreenFile, kCursorFile, "." + kScreenFile + ".tmp", "." + kCursorFile + ".tmp"}) {
        SCOPED_TRACE(name);
        TempDir here, elsewhere;
        elsewhere.write("THEIRS.TXT", "theirs");
        std::filesystem::create_hard_link(elsewhere.file("THEIRS.TXT"), here.file(name));
        SimMachine::Options o;
        o.directory = here.path();
        SimMachine m(o);
        SaveScreenOnce(m);
        SaveCursorOnce(m);
        // Both names share one file, so truncating or writing it in place would show here. A link
        // at a snapshot name is kept as a file already present; one at a prepared name must be
        // unlinked, not reused.
        EXPECT_EQ(elsewhere.read("THEIRS.TXT"), "theirs");
        EXPECT_TRUE(here.exists(kScreenFile));
        EXPECT_TRUE(here.exists(kCursorFile));
        EXPECT_FALSE(here.exists("." + kScreenFile + ".tmp"));
        EXPECT_FALSE(here.exists("." + kCursorFile + ".tmp"));
    }
}

TEST_F(Snapshots, LoadSavedScreenFillsTheRowTables) {
    SimMachine m = machine();
    FillPage(m, 0xB800);
    SaveScreen(m, kScreenFile);
    std::string page = PageBytes(m, 0xB800);
    SavedScreen saved;
    // The names refer into saved, so they show what LoadSavedScreen puts there afterwards.
    const auto& [ScreenChars, ScreenAttrs] = saved;
    LoadSavedScreen(m, saved);
    // Rows are counted from 1 as on the screen; entry 0 is there but stays empty.
    EXPECT_TRUE(ScreenChars[0].empty());
    EXPECT_TRUE(ScreenAttrs[0].empty());
    for (int r = 1; r <= 25; ++r) {
        ASSERT_EQ(ScreenChars[r].size(), 80u);
        ASSERT_EQ(ScreenAttrs[r].size(), 80u);
        for (int c = 1; c <= 80; ++c) {
            // Characters and attributes alternate in the page. Row 2, column 3 gives 2 * (80 + 2)
            // = 164 for the character and 165 for its attribute.
            std::size_t at = 2 * ((r - 1) * 80 + (c - 1));
            EXPECT_EQ(ScreenChars[r][c - 1], page[at]) << r << "," << c;
            EXPECT_EQ(ScreenAttrs[r][c - 1], page[at + 1]) << r << "," << c;
        }
    }
}

TEST_F(Snapshots, LoadSavedScreenReadsMissingBytesAsZero) {
    struct Case {
        const char* what;
        bool present;
        std::string bytes;
        int rowsWithData;  // rows that hold the file's own bytes
    } cases[] = {
        {"missing", false, "", 0},
        {"empty", true, "", 0},
        {"header and one row", true, std::string(7, 'h') + std::string(160, 'x'), 1},
        {"longer than a snapshot", true, std::string(7, 'h') + std::string(9000, 'x'), 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimMachine m = machine();
        // Every case leaves a file behind, even the one that starts without, so the name is
        // cleared first.
        std::filesystem::remove(dir.file(kScreenFile));
        if (c.present) dir.write(kScreenFile, c.bytes);
        SavedScreen saved;
        const auto& [ScreenChars, ScreenAttrs] = saved;
        LoadSavedScreen(m, saved);
        EXPECT_TRUE(ScreenChars[0].empty());
        for (int r = 1; r <= 25; ++r) {
            // The data is one repeated letter, so characters and attributes expect the same row.
            // 160 bytes are 80 pairs, which is exactly one row.
            std::string expected(80, r <= c.rowsWithData ? 'x' : '\0');
            EXPECT_EQ(ScreenChars[r], expected) << r;
            EXPECT_EQ(ScreenAttrs[r], expected) << r;
        }
        // The open creates the file it lacks, for the closing to delete.
        EXPECT_TRUE(dir.exists(kScreenFile));
    }
}

TEST_F(Snapshots, LoadScreenCopiesAtMostThePage) {
    struct Case {
        uint16_t length;
        std::size_t dataBytes;
        // The least of the length field, the bytes that follow it and the 4000 of the page: a
        // field of 10 copies 10 out of 4000, and 100 bytes of data stay 100 under a field of 4000.
        std::size_t copied;
    } cases[] = {{4000, 4000, 4000}, {0xFFFF, 6000, 4000}, {10, 4000, 10}, {4000, 100, 100}};
    for (const auto& c : cases) {
        SimMachine m = machine();
        std::string file("\xFD\x00\xB8\x00\x00", 5);
        file += static_cast<char>(c.length & 0xFF);
        file += static_cast<char>(c.length >> 8);
        file += std::string(c.dataBytes, 'Q');
        dir.write("PAGE.BIN", file);
        // The filler shows where the copy stops: cells past it must still hold 'z', not zeros.
        for (int i = 0; i < pc::kPageBytes; ++i) m.poke(0xB800, static_cast<uint16_t>(i), 'z');
        LoadScreen(m, "PAGE.BIN");
        std::string page = PageBytes(m, 0xB800);
        EXPECT_TRUE(page == std::string(c.copied, 'Q') + std::string(4000 - c.copied, 'z'))
            << "length field " << c.length << ": " << page.find_first_not_of('Q') << " copied";
        EXPECT_EQ(m.cursor().row, 1);
        EXPECT_EQ(m.cursor().column, 1);
        EXPECT_FALSE(m.cursor().visible);
    }
    SimMachine m = machine();
    std::string subject;
    // A missing file is an error here, whereas LoadSavedScreen reads it as zeros and creates it.
    EXPECT_EQ(test::ErrorOf([&] { LoadScreen(m, "NONE.BIN"); }, &subject), errors::kFileNotFound);
    EXPECT_EQ(subject, "NONE.BIN");
}

TEST(CursorText, TheFirstTwoNumbersBecomeTheNearestPosition) {
    struct Case {
        std::string text;
        // Rows are held to 1 to 25 and columns to 1 to 80, and a number that is missing counts as
        // 1. Halves go to the even neighbour, so 4.5 and 3.5 both give 4. In the last case the
        // length of 12 takes in the literal's own closing zero.
        int16_t row, column;
    } cases[] = {
        {" 12 , 1 \r\n", 12, 1},
        {" 25 , 80 \r\n", 25, 80},
        {"7,9", 7, 9},
        {" 3 , 4 , 5 \r\n", 3, 4},
        {"", 1, 1},
        {"garbage", 1, 1},
        {" 8 \r\n", 8, 1},
        {"-4 ,-9 \r\n", 1, 1},
        {" 0 , 0 \r\n", 1, 1},
        {" 26 , 81 \r\n", 25, 80},
        {" 99999999999999999999999 , 123456789012345678901234567890 ", 25, 80},
        {"row 5 column 6", 5, 6},
        {" 4.5 , 3.5 ", 4, 4},
        {" 4.51 , 2.4 ", 5, 2},
        {std::string("\0\xFF\x80 9\0,\xFE 10", 12), 9, 10},
    };
    for (const auto& c : cases) {
        // No case expects -1, so an output the parser leaves unset is noticed.
        int16_t row = -1, column = -1;
        ParseCursorText(c.text, row, column);
        EXPECT_EQ(row, c.row) << '"' << c.text << '"';
        EXPECT_EQ(column, c.column) << '"' << c.text << '"';
    }
}

TEST_F(Snapshots, ReadCursorFileLooksAtTheStartOfAHugeFileOnly) {
    SimMachine m = machine();
    dir.write(kCursorFile, " 20 , 30 \r\n" + std::string(1 << 22, '9'));
    int16_t row = 0, column = 0;
    ReadCursorFile(m, kCursorFile, row, column);
    EXPECT_EQ(row, 20);
    EXPECT_EQ(column, 30);
    // Nothing is looked for beyond the first 4 KB, however the file goes on.
    dir.write(kCursorFile, std::string(4096, ' ') + " 20 , 30 \r\n");
    ReadCursorFile(m, kCursorFile, row, column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    // The column's last digit is byte 4086 + 8 = 4094, still inside the 4096 that are read; only
    // the closing line feed falls outside.
    dir.write(kCursorFile, std::string(4086, ' ') + " 20 , 30 \r\n");
    ReadCursorFile(m, kCursorFile, row, column);
    EXPECT_EQ(row, 20);
    EXPECT_EQ(column, 30);
    std::string subject;
    EXPECT_EQ(test::ErrorOf([&] { ReadCursorFile(m, "NOCURSOR.CUR", row, column); }, &subject),
              errors::kFileNotFound);
    EXPECT_EQ(subject, "NOCURSOR.CUR");
}

}  // namespace
}  // namespace portalix

namespace portalix {
namespace {

TEST(StartUp, KeepsTheUsersScreenAndCursorBeforeClearingIt) {
    TempDir dir;
    SimMachine::Options o;
    o.directory = dir.path();
    SimMachine m(o);
    const std::string prompt = "C:\\CHEM>portalix";
    // Row 25 starts at byte 24 * 160. Only the even bytes are set, so the attributes stay as the
    // machine began with them.
    for (std::size_t i = 0; i < prompt.size(); ++i)
        m.poke(0xB800, static_cast<uint16_t>(24 * 160 + 2 * i), prompt[i]);
    // The prompt is 16 characters long, so the cursor waits in column 17.
    m.setCursor({25, 17, true});
    // The run may end in an error or by starting another program. Either is fine, because the
    // files are read only afterwards.
    try {
        RunPortalix(m);
    } catch (const PlatformError&) {
        // Whatever follows the snapshots is not looked at here.
    } catch (const ProgramStarted&) {
    }
    std::string screen = dir.read(kScreenFile);
    ASSERT_EQ(screen.size(), 4007u);
    for (std::size_t i = 0; i < prompt.size(); ++i)
        EXPECT_EQ(screen[7 + 24 * 160 + 2 * i], prompt[i]);
    EXPECT_EQ(screen.substr(7, 2), " \x07");  // row 1 as the user left it, not cleared black
    EXPECT_EQ(dir.read(kCursorFile), " 25 , 17 \r\n");
}

}  // namespace
}  // namespace portalix
