#include "startup/main_flow.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/platform_error.h"
#include "screen/notes.h"
#include "screen/snapshots.h"
#include "startup/directory_lock.h"
#include "startup/disk_check.h"
#include "test_support.h"
#include "unprivileged.h"

namespace portalix {
namespace {

namespace fs = std::filesystem;

// What a run leaves behind, in a form a child process can hand back.
struct Outcome {
    int exitCode = -1;
    int bells = 0;
    std::array<uint8_t, pc::kPageBytes> page{};
    int cursorRow = 0, cursorColumn = 0;
    bool advisedToCopy = false;  // the advice to copy the product directory, for standard error

    std::string row(int r) const {
        std::string s;
        for (int c = 1; c <= pc::kColumns; ++c)
            s += static_cast<char>(page[((r - 1) * pc::kColumns + c - 1) * 2]);
        return s;
    }
    uint8_t attr(int r, int c) const { return page[((r - 1) * pc::kColumns + c - 1) * 2 + 1]; }
};

const std::string kUserRow = "C:\\CHEM>portalix";

// Runs the program on a machine whose bottom row shows the user's prompt.
Outcome RunOn(SimMachine& m) {
    for (size_t i = 0; i < kUserRow.size(); ++i)
        m.poke(0xB800, static_cast<uint16_t>(24 * 160 + 2 * i), kUserRow[i]);
    Outcome o;
    ProgramEnd end;
    o.exitCode = RunPortalix(m, &end);
    o.advisedToCopy = end.advice == kCopyAdvice;
    o.bells = m.bells;
    std::copy_n(m.hardware().page().begin(), o.page.size(), o.page.begin());
    o.cursorRow = m.cursor().row;
    o.cursorColumn = m.cursor().column;
    return o;
}

Outcome RunIn(const std::string& directory, AdapterKind adapter = AdapterKind::Vga) {
    SimMachine::Options options;
    options.directory = directory;
    options.adapter = adapter;
    SimMachine m(options);
    return RunOn(m);
}

void ExpectDiskMessage(const Outcome& o, const test::TempDir& dir) {
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.bells, 1);
    const std::string blank(80, ' ');
    for (int r = 1; r <= 24; ++r) {
        std::string expected = blank;
        if (r == 5) expected.replace(14, 32, "Disk is full or write-ptotected.");
        if (r == 7) expected.replace(14, 44, "Please restart after correcting the problem.");
        if (r == 9) expected.replace(14, 10, "Thank you.");
        EXPECT_EQ(o.row(r), expected) << "row " << r;
        EXPECT_EQ(o.attr(r, 15), 0x07) << "row " << r;
    }
    EXPECT_EQ(o.row(25).substr(0, kUserRow.size()), kUserRow);
    EXPECT_EQ(o.cursorRow, 10);
    EXPECT_EQ(o.cursorColumn, 1);
    EXPECT_FALSE(dir.exists("VXOVXOVX.SCR"));
    EXPECT_FALSE(dir.exists("VXOVXOVX.CUR"));
}

TEST(MainFlow, WritableDirectoryPassesAndTheScreenGoesBlack) {
    // An adapter that is refused stops the flow right after the black
    // screen, below the one line of its refusal.
    test::TempDir dir;
    SimMachine::Options options;
    options.directory = dir.path();
    options.adapter = AdapterKind::Cga;
    SimMachine m(options);
    Outcome o = RunOn(m);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.bells, 0);
    EXPECT_FALSE(dir.exists(kScratchFile));
    for (int r = 2; r <= 24; ++r) {
        EXPECT_EQ(o.row(r), std::string(80, ' '));
        EXPECT_EQ(o.attr(r, 1), 0x00);
    }
    EXPECT_EQ(o.row(25).substr(0, kUserRow.size()), kUserRow);
    EXPECT_EQ(o.cursorRow, 2);
    EXPECT_EQ(o.cursorColumn, 1);
}

// Once as an ordinary user and once as whoever runs the tests (root in many
// containers and CI jobs): the mode bits refuse both alike.
template <class Prepare>
void ExpectDiskMessageForEveryone(Prepare prepare, bool advisedToCopy) {
    for (bool unprivileged : {true, false}) {
        SCOPED_TRACE(unprivileged ? "an ordinary user" : "the user running the tests");
        test::TempDir dir;
        prepare(dir);
        auto run = [&] { return RunIn(dir.path()); };
        auto o = unprivileged ? test::RunUnprivileged(run) : std::optional<Outcome>(run());
        ASSERT_TRUE(o) << "the scenario did not finish";
        ExpectDiskMessage(*o, dir);
        EXPECT_EQ(o->advisedToCopy, advisedToCopy);
        if (dir.exists(kScratchFile)) {
            EXPECT_EQ(dir.read(kScratchFile), "old");
        }
    }
}

TEST(MainFlow, ReadOnlyDirectoryShowsTheDiskMessage) {
    ExpectDiskMessageForEveryone(
        [](const test::TempDir& dir) {
            fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                            fs::perms::group_read | fs::perms::group_exec |
                                            fs::perms::others_read | fs::perms::others_exec);
        },
        true);
}

TEST(MainFlow, ReadOnlyScratchFileShowsTheDiskMessageAndStays) {
    ExpectDiskMessageForEveryone(
        [](const test::TempDir& dir) {
            fs::permissions(dir.path(), fs::perms::all);
            dir.write(kScratchFile, "old");
            fs::permissions(dir.file(kScratchFile),
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        },
        false);
}

// In the user's own directory, a scratch file that is root's and only its
// owner may write: the directory would let the name go, but the file is
// not the user's to replace.
TEST(MainFlow, AScratchFileTheUserMayNotWriteShowsTheDiskMessageAndStays) {
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    dir.write(kScratchFile, "root's");
    fs::permissions(dir.file(kScratchFile), fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read);
    auto o = test::RunUnprivileged([&] { return RunIn(dir.path()); });
    ASSERT_TRUE(o) << "the scenario did not finish";
    ExpectDiskMessage(*o, dir);
    EXPECT_FALSE(o->advisedToCopy);
    EXPECT_EQ(dir.read(kScratchFile), "root's");
}

// Out of descriptors the disk is not to blame: an error stop that says so,
// and the scratch file made before the failure does not stay.
TEST(MainFlow, TooManyOpenFilesIsAnErrorStopNotTheDiskMessage) {
    for (FileOp failing : {FileOp::Open, FileOp::Write}) {
        SCOPED_TRACE(static_cast<int>(failing));
        test::TempDir dir;
        SimMachine::Options options;
        options.directory = dir.path();
        SimMachine m(options);
        m.files().fault = [&](FileOp op, const std::string&) -> std::optional<std::string> {
            if (op == failing) return std::string(errors::kTooManyFiles);
            return std::nullopt;
        };
        std::string subject;
        EXPECT_EQ(test::ErrorOf([&] { RunPortalix(m); }, &subject), errors::kTooManyFiles);
        EXPECT_EQ(subject, kScratchFile);
        EXPECT_EQ(m.bells, 0);
        EXPECT_EQ(m.rowText(5).find("Disk"), std::string::npos);
        EXPECT_FALSE(dir.exists(kScratchFile));
    }
}

TEST(MainFlow, AFailureAtAnyStepOfTheDiskTestShowsTheDiskMessage) {
    struct Case {
        FileOp op;
        const char* left;  // the scratch file's content afterwards; nullptr: absent
    } cases[] = {
        // Made and then failed: the file made goes again.
        {FileOp::Open, nullptr},       {FileOp::Write, nullptr}, {FileOp::Close, nullptr},
        {FileOp::Remove, "HULLO\r\n"},  // only the removal itself leaves it
        {FileOp::SystemOpen, nullptr},  // the name taken again once it was freed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        test::TempDir dir;
        SimMachine::Options options;
        options.directory = dir.path();
        SimMachine m(options);
        m.files().fault = [&](FileOp op, const std::string&) -> std::optional<std::string> {
            if (op == c.op) return std::string(errors::kDiskFull);
            return std::nullopt;
        };
        ExpectDiskMessage(RunOn(m), dir);
        EXPECT_EQ(dir.exists(kScratchFile), c.left != nullptr);
        if (c.left) {
            EXPECT_EQ(dir.read(kScratchFile), c.left);
        }
    }
}

// A hard link at the scratch name is another name of a file elsewhere,
// here one that anybody may write: the disk test makes its own file anew,
// and that file keeps its text, for an ordinary user as for root.
TEST(MainFlow, AHardLinkAtTheScratchNameLeavesTheLinkedFileAlone) {
    for (bool unprivileged : {true, false}) {
        SCOPED_TRACE(unprivileged ? "an ordinary user" : "the user running the tests");
        test::TempDir dir, elsewhere;
        fs::permissions(dir.path(), fs::perms::all);
        elsewhere.write("THEIRS.TXT", "theirs");
        fs::permissions(elsewhere.file("THEIRS.TXT"), fs::perms::all);
        fs::create_hard_link(elsewhere.file("THEIRS.TXT"), dir.file(kScratchFile));
        // The refused adapter ends the run right after the disk test.
        auto run = [&] { return RunIn(dir.path(), AdapterKind::Cga); };
        auto o = unprivileged ? test::RunUnprivileged(run) : std::optional<Outcome>(run());
        ASSERT_TRUE(o) << "the scenario did not finish";
        EXPECT_EQ(o->bells, 0);  // no disk message
        EXPECT_EQ(elsewhere.read("THEIRS.TXT"), "theirs");
        EXPECT_FALSE(dir.exists(kScratchFile));
    }
}

// The first run, which lets a second one start in its directory while it
// shows its title screen.
class FirstRun : public SimMachine {
  public:
    FirstRun(const Options& options, const test::TempDir& dir)
        : SimMachine(options), options_(options), dir_(dir) {}
    std::string readKey() override {
        if (!secondDone) {
            secondDone = true;
            const std::string files = dir_.read(kScreenFile) + dir_.read(kCursorFile);
            SimMachine second(options_);
            second.poke(0xB800, 0, 'S');
            try {
                RunPortalix(second);
            } catch (const PlatformError& e) {
                secondError = e.what();
            }
            secondUntouched = second.bells == 0 && second.charAt(1, 1) == 'S' &&
                              second.commands.empty() && second.starts.empty();
            filesKept = dir_.read(kScreenFile) + dir_.read(kCursorFile) == files &&
                        !dir_.exists(kScratchFile);
        }
        return SimMachine::readKey();
    }
    bool secondDone = false, secondUntouched = false, filesKept = false;
    std::string secondError;

  private:
    Options options_;
    const test::TempDir& dir_;
};

// While one run holds the product directory a second stops at once, before
// the disk test, and leaves the first one's files alone; the first then
// closes as ever and gives its user's screen and cursor back.
TEST(MainFlow, ASecondRunInTheDirectoryIsRefusedAndTheFirstStillCloses) {
    test::TempDir dir;
    dir.write(kNotesFile, "Notes\r\n");
    SimMachine::Options options;
    options.directory = dir.path();
    FirstRun first(options, dir);
    first.setCursor({25, 17, true});
    first.typeKey("\x1B", 2);
    first.typeKey(" ", 60);
    Outcome o = RunOn(first);
    EXPECT_TRUE(first.secondDone);
    EXPECT_EQ(first.secondError, kDirectoryInUse);
    EXPECT_TRUE(first.secondUntouched);
    EXPECT_TRUE(first.filesKept);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.row(25).substr(0, kUserRow.size()), kUserRow);
    EXPECT_EQ(o.cursorRow, 25);
    EXPECT_EQ(o.cursorColumn, 17);
    EXPECT_FALSE(dir.exists(kScreenFile));
    EXPECT_FALSE(dir.exists(kCursorFile));
}

}  // namespace
}  // namespace portalix
