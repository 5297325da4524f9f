/*
 * Tests StartCalculator, which hands the machine over to another program and reports its outcome
 * by exception: ProgramStarted when the file is accepted, PlatformError naming the file when it is
 * not. Each scenario puts something at the calculator's name in a temporary directory, runs the
 * call on a simulated machine rooted there, and checks the exception along with the machine's
 * record of starts.
 */
#include "startup/hand_over.h"

#include <sys/stat.h>

#include <filesystem>

#include "screen/snapshots.h"
#include "startup/cover_fill.h"
#include "startup/main_flow.h"
#include "test_support.h"
#include "text/text_screen.h"
#include "unprivileged.h"

namespace portalix {
namespace {

using test::TempDir;

class HandOver : public ::testing::Test {
  protected:
    void SetUp() override { ResetTextScreen(); }
    SimMachine machine() {
        SimMachine::Options o;
        o.directory = dir.path();
        return SimMachine(o);
    }
    TempDir dir;
};

TEST_F(HandOver, AProgramFileIsStartedInPlaceWithTheScreenAsItIs) {
    // The literal is split after \x7F because E is a hex digit and would be read as part of the
    // escape. The length 7 covers the four magic bytes and the three after them.
    for (std::string header : {std::string("\x7F"
                                           "ELF\x02\x01\x01",
                                           7),
                               std::string("#!/bin/sh\n")}) {
        SimMachine m = machine();
        dir.write(kCalculatorFile, header + "rest of the program");
        dir.write(kScreenFile, "kept");
        dir.write(kCursorFile, "kept");
        // Steps by two to fill the character bytes, which lie at even offsets; the attributes at
        // odd offsets stay as they were.
        for (int i = 0; i < pc::kPageBytes; i += 2) m.poke(0xB800, static_cast<uint16_t>(i), 'T');
        std::string title = m.rowText(1) + m.rowAttrs(25);
        try {
            StartCalculator(m, ProgramState{});
            ADD_FAILURE() << "StartCalculator returned";
        } catch (const ProgramStarted& started) {
            EXPECT_EQ(started.path, dir.file(kCalculatorFile));
            EXPECT_TRUE(started.args.empty());
        }
        ASSERT_EQ(m.starts.size(), 1u);
        EXPECT_EQ(m.rowText(1) + m.rowAttrs(25), title);  // the empty cover paints nothing
        EXPECT_EQ(CurrentForeground(), 7);
        EXPECT_EQ(CurrentBackground(), 1);
        EXPECT_EQ(m.cursor().row, 1);
        EXPECT_EQ(m.cursor().column, 1);
        // The marker text shows that a start neither rewrites nor deletes snapshot files already
        // there.
        EXPECT_EQ(dir.read(kScreenFile), "kept");
        EXPECT_EQ(dir.read(kCursorFile), "kept");
    }
}

TEST_F(HandOver, AFileThatIsNoProgramStopsWithItsName) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> make;
        std::string error;
    } cases[] = {
        {"missing", [](const TempDir&) {}, errors::kFileNotFound},
        {"directory",
         [](const TempDir& d) { std::filesystem::create_directory(d.file(kCalculatorFile)); },
         errors::kPathAccess},
        {"a pipe",
         [](const TempDir& d) { ASSERT_EQ(mkfifo(d.file(kCalculatorFile).c_str(), 0755), 0); },
         errors::kPathAccess},
        {"a link to a program elsewhere",
         [](const TempDir& d) {
             // The target would be accepted under its own name, so the refusal comes from the link
             // and not from the contents.
             d.write("ELSEWHERE.EXE", "#!/bin/sh\n");
             std::filesystem::create_symlink(d.file("ELSEWHERE.EXE"), d.file(kCalculatorFile));
         },
         errors::kPathAccess},
        {"empty", [](const TempDir& d) { d.write(kCalculatorFile, ""); }, kNotAProgram},
        {"a DOS program", [](const TempDir& d) { d.write(kCalculatorFile, "MZ\x90\x00"); },
         kNotAProgram},
        {"text", [](const TempDir& d) { d.write(kCalculatorFile, "# not a script\n"); },
         kNotAProgram},
        {"three bytes of ELF",
         [](const TempDir& d) {
             d.write(kCalculatorFile,
                     "\x7F"
                     "EL");
         },
         kNotAProgram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's directory serves all the cases, and the one before may have left a
        // directory, a pipe or a link here. remove_all takes any of these, removes a link without
        // its target, and accepts a missing name, as in the first case.
        std::filesystem::remove_all(dir.file(kCalculatorFile));
        c.make(dir);
        SimMachine m = machine();
        try {
            StartCalculator(m, ProgramState{});
            ADD_FAILURE() << "started";
        } catch (const PlatformError& e) {
            EXPECT_EQ(e.error(), c.error);
            EXPECT_EQ(e.subject(), kCalculatorFile);
        }
        EXPECT_TRUE(m.starts.empty());
    }
}

TEST_F(HandOver, AnUnreadableFileStopsWithPermissionDenied) {
    // The directory is opened to everyone so that the file's own mode, set to 0 below, is what
    // denies access to the unprivileged user.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    dir.write(kCalculatorFile, "#!/bin/sh\n");
    chmod(dir.file(kCalculatorFile).c_str(), 0);
    struct Result {
        bool denied;
        bool started;
    };
    auto r = test::RunUnprivileged([&] {
        SimMachine m = machine();
        // If StartCalculator returned normally or failed with some other platform error, both
        // flags would stay false and the check of denied would fail.
        Result result{false, false};
        try {
            StartCalculator(m, ProgramState{});
        } catch (const PlatformError& e) {
            result.denied = e.error() == errors::kPermissionDenied;
        } catch (const ProgramStarted&) {
            result.started = true;
        }
        return result;
    });
    ASSERT_TRUE(r) << "the scenario did not finish";
    EXPECT_TRUE(r->denied);
    EXPECT_FALSE(r->started);
}

}  // namespace
}  // namespace portalix
