#include "platform/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "test_support.h"
#include "unprivileged.h"

namespace portalix {
namespace {

namespace fs = std::filesystem;
using test::ErrorOf;
using test::TempDir;

constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kReadOnlyDirectory =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

void WriteFile(DosFiles& files, const std::string& name, const std::string& text) {
    int channel = files.open(name, OpenMode::Output);
    files.write(channel, text.data(), text.size());
    files.close(channel);
}

void OpenAndClose(DosFiles& files, const std::string& name, OpenMode mode) {
    files.close(files.open(name, mode));
}

// Whoever runs the tests: as root the system would let every one of these
// writes through, so the mode bits must be what stops them.
TEST(DosFiles, WhatNobodyMayWriteIsNotWrittenEvenByRoot) {
    struct Case {
        const char* what;
        bool readOnlyDirectory;
        std::function<void(DosFiles&)> operation;
        const char* subject;  // the file the error names
    } cases[] = {
        {"a read-only file is not truncated", false,
         [](DosFiles& f) { WriteFile(f, "USER.TXT", "new"); }, "USER.TXT"},
        {"a read-only file is not replaced", false,
         [](DosFiles& f) { f.writeWhole("USER.TXT", "new"); }, "USER.TXT"},
        {"a read-only file is not deleted", false, [](DosFiles& f) { f.remove("USER.TXT"); },
         "USER.TXT"},
        {"no new file where the directory is read-only", true,
         [](DosFiles& f) { WriteFile(f, "NEW.TXT", "new"); }, "NEW.TXT"},
        {"no whole file where the directory is read-only", true,
         [](DosFiles& f) { f.writeWhole("NEW.TXT", "new"); }, "NEW.TXT"},
        {"nothing deleted from a read-only directory", true,
         [](DosFiles& f) { f.remove("USER.TXT"); }, "USER.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("USER.TXT", "the user's");
        if (!c.readOnlyDirectory) fs::permissions(dir.file("USER.TXT"), kReadOnly);
        if (c.readOnlyDirectory) fs::permissions(dir.path(), kReadOnlyDirectory);
        DosFiles files(dir.path());
        std::string subject;
        EXPECT_EQ(ErrorOf([&] { c.operation(files); }, &subject), errors::kPermissionDenied);
        EXPECT_EQ(subject, c.subject);
        EXPECT_EQ(dir.read("USER.TXT"), "the user's");
        EXPECT_FALSE(dir.exists("NEW.TXT"));
        EXPECT_FALSE(dir.exists(".NEW.TXT.tmp"));
        EXPECT_FALSE(dir.exists(".USER.TXT.tmp"));
    }
}

TEST(DosFiles, AUsersReadOnlyFileIsNotDeletedFromAWritableDirectory) {
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    dir.write("USER.TXT", "the user's");
    fs::permissions(dir.file("USER.TXT"), kReadOnly);
    auto error = test::RunUnprivileged([&] {
        DosFiles files(dir.path());
        return ErrorOf([&] { files.remove("USER.TXT"); }) == errors::kPermissionDenied;
    });
    ASSERT_TRUE(error) << "the scenario did not finish";
    EXPECT_TRUE(*error);
    EXPECT_EQ(dir.read("USER.TXT"), "the user's");
}

// A file of root's that only its owner may write, in a directory the user
// may write: the directory would let the name go, but the file is not the
// user's to replace or delete.
TEST(DosFiles, AFileOfAnotherUsersIsNeitherReplacedNorDeleted) {
    if (geteuid() != 0) GTEST_SKIP() << "a file of another user's needs root to arrange";
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    dir.write("ROOTS.TXT", "root's");
    ASSERT_EQ(chmod(dir.file("ROOTS.TXT").c_str(), 0644), 0);
    struct Refused {
        bool output, whole, removed, readable;
    };
    auto refused = test::RunUnprivileged([&] {
        DosFiles files(dir.path());
        auto denied = [&](const std::function<void()>& operation) {
            return ErrorOf(operation) == errors::kPermissionDenied;
        };
        // Opened to read and write where it may not be written, it is only read.
        int channel = files.open("ROOTS.TXT", OpenMode::Binary);
        char first = 0;
        const bool readable = files.read(channel, &first, 1) == 1 && first == 'r';
        files.close(channel);
        return Refused{denied([&] { WriteFile(files, "ROOTS.TXT", "new"); }),
                       denied([&] { files.writeWhole("ROOTS.TXT", "new"); }),
                       denied([&] { files.remove("ROOTS.TXT"); }), readable};
    });
    ASSERT_TRUE(refused) << "the scenario did not finish";
    EXPECT_TRUE(refused->output);
    EXPECT_TRUE(refused->whole);
    EXPECT_TRUE(refused->removed);
    EXPECT_TRUE(refused->readable);
    EXPECT_EQ(dir.read("ROOTS.TXT"), "root's");
}

TEST(DosFiles, WritableFilesAreStillWrittenAndDeleted) {
    TempDir dir;
    dir.write("OLD.TXT", "old");
    DosFiles files(dir.path());
    WriteFile(files, "OLD.TXT", "new");
    EXPECT_EQ(dir.read("OLD.TXT"), "new");
    files.writeWhole("OLD.TXT", "whole");
    EXPECT_EQ(dir.read("OLD.TXT"), "whole");
    files.remove("OLD.TXT");
    EXPECT_FALSE(dir.exists("OLD.TXT"));
}

// A file of someone's outside the directory, at which a planted link
// points; with `dangling` the link points where no file is.
struct TheirFile {
    explicit TheirFile(bool isDangling) : dangling(isDangling) {
        if (!dangling) elsewhere.write("THEIRS.TXT", "theirs");
    }
    std::string path() const { return elsewhere.file("THEIRS.TXT"); }
    // Still there with its text, or still absent.
    void expectUntouched() const {
        EXPECT_EQ(fs::exists(path()), !dangling);
        if (!dangling) {
            EXPECT_EQ(elsewhere.read("THEIRS.TXT"), "theirs");
        }
    }
    TempDir elsewhere;
    bool dangling;
};

// A link planted at a name the program writes points at a file of someone
// else's elsewhere; that file must come through untouched.
TEST(DosFiles, NothingIsWrittenThroughALink) {
    struct Case {
        const char* what;
        const char* link;  // the name the link is planted at
        std::function<void(DosFiles&)> operation;
        const char* error;          // "" for success
        const char* danglingError;  // the same where the link points nowhere
        bool linkStays;
    } cases[] = {
        {"a file opened for writing", "SCRATCH.VXO",
         [](DosFiles& f) { WriteFile(f, "SCRATCH.VXO", "HULLO\r\n"); }, errors::kPathAccess,
         errors::kPathAccess, true},
        // Neither read through the link nor created at its far end.
        {"a file opened for reading and writing", "IMAGE.SCR",
         [](DosFiles& f) { OpenAndClose(f, "IMAGE.SCR", OpenMode::Binary); }, errors::kPathAccess,
         errors::kPathAccess, true},
        {"a file opened for reading", "IMAGE.SCR",
         [](DosFiles& f) { OpenAndClose(f, "IMAGE.SCR", OpenMode::Input); }, errors::kPathAccess,
         errors::kPathAccess, true},
        {"a whole file at its own name", "SNAP.SCR",
         [](DosFiles& f) { f.writeWhole("SNAP.SCR", "snapshot"); }, errors::kPathAccess,
         errors::kPathAccess, true},
        {"a whole file at its temporary name", ".SNAP.SCR.tmp",
         [](DosFiles& f) { f.writeWhole("SNAP.SCR", "snapshot"); }, "", "", false},
        {"a deleted name", "SNAP.SCR", [](DosFiles& f) { f.remove("SNAP.SCR"); }, "", "", false},
    };
    for (const Case& c : cases) {
        for (bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (dangling ? ", dangling link" : ", link to a file"));
            TempDir dir;
            TheirFile theirs(dangling);
            fs::create_symlink(theirs.path(), dir.file(c.link));
            DosFiles files(dir.path());
            EXPECT_EQ(ErrorOf([&] { c.operation(files); }), dangling ? c.danglingError : c.error);
            theirs.expectUntouched();
            EXPECT_EQ(fs::is_symlink(dir.file(c.link)), c.linkStays);
        }
    }
}

TEST(DosFiles, AWholeFileReplacesWhatAKilledRunLeftUnderTheTemporaryName) {
    TempDir dir;
    dir.write(".SNAP.SCR.tmp", "part of an old snap");
    DosFiles files(dir.path());
    files.writeWhole("SNAP.SCR", "snapshot");
    EXPECT_EQ(dir.read("SNAP.SCR"), "snapshot");
    EXPECT_FALSE(dir.exists(".SNAP.SCR.tmp"));
}

TEST(DosFiles, AWholeFileIsNotThereUntilItIsCompleteUnderItsTemporaryName) {
    TempDir dir;
    DosFiles files(dir.path());
    bool seen = false;
    files.fault = [&](FileOp op, const std::string& name) -> std::optional<std::string> {
        if (op != FileOp::Rename) return std::nullopt;
        seen = true;
        EXPECT_EQ(name, "SNAP.SCR");
        EXPECT_FALSE(dir.exists("SNAP.SCR"));
        EXPECT_EQ(dir.read(".SNAP.SCR.tmp"), "snapshot");
        return std::nullopt;
    };
    files.writeWhole("SNAP.SCR", "snapshot");
    EXPECT_TRUE(seen);
    EXPECT_EQ(dir.read("SNAP.SCR"), "snapshot");
    EXPECT_FALSE(dir.exists(".SNAP.SCR.tmp"));

    // A failure at that point leaves neither name.
    files.fault = [](FileOp op, const std::string&) -> std::optional<std::string> {
        if (op == FileOp::Rename) return std::string(errors::kDeviceIo);
        return std::nullopt;
    };
    std::string subject;
    EXPECT_EQ(ErrorOf([&] { files.writeWhole("OTHER.CUR", "x"); }, &subject), errors::kDeviceIo);
    EXPECT_EQ(subject, "OTHER.CUR");
    EXPECT_FALSE(dir.exists("OTHER.CUR"));
    EXPECT_FALSE(dir.exists(".OTHER.CUR.tmp"));
}

// The report of an error stop names the file it concerns.
TEST(DosFiles, EveryErrorNamesItsFile) {
    auto failAt = [](FileOp failing) {
        return [failing](FileOp op, const std::string&) -> std::optional<std::string> {
            if (op == failing) return std::string(errors::kDeviceIo);
            return std::nullopt;
        };
    };
    auto readOne = [](DosFiles& f) {
        int channel = f.open("THERE.TXT", OpenMode::Input);
        char byte;
        f.read(channel, &byte, 1);
        f.close(channel);
    };
    struct Case {
        const char* what;
        std::function<void(DosFiles&)> operation;
        std::optional<FileOp> failing;  // else the system refuses
        const char* error;
        const char* subject;
    } cases[] = {
        {"opening a missing file",
         [](DosFiles& f) { f.open("GONE.TXT", OpenMode::Input); },
         {},
         errors::kFileNotFound,
         "GONE.TXT"},
        {"opening a directory",
         [](DosFiles& f) { f.open("FOLDER", OpenMode::Binary); },
         {},
         errors::kPathAccess,
         "FOLDER"},
        {"deleting a missing file",
         [](DosFiles& f) { f.remove("GONE.TXT"); },
         {},
         errors::kFileNotFound,
         "GONE.TXT"},
        {"deleting a directory",
         [](DosFiles& f) { f.remove("FOLDER"); },
         {},
         errors::kPathAccess,
         "FOLDER"},
        {"a whole file over a directory",
         [](DosFiles& f) { f.writeWhole("FOLDER", "x"); },
         {},
         errors::kPathAccess,
         "FOLDER"},
        {"reading", readOne, FileOp::Read, errors::kDeviceIo, "THERE.TXT"},
        {"closing", readOne, FileOp::Close, errors::kDeviceIo, "THERE.TXT"},
        {"writing", [](DosFiles& f) { WriteFile(f, "NEW.TXT", "x"); }, FileOp::Write,
         errors::kDeviceIo, "NEW.TXT"},
        {"renaming a whole file", [](DosFiles& f) { f.writeWhole("NEW.TXT", "x"); }, FileOp::Rename,
         errors::kDeviceIo, "NEW.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("THERE.TXT", "there");
        fs::create_directory(dir.file("FOLDER"));
        DosFiles files(dir.path());
        if (c.failing) files.fault = failAt(*c.failing);
        std::string subject;
        EXPECT_EQ(ErrorOf([&] { c.operation(files); }, &subject), c.error);
        EXPECT_EQ(subject, c.subject);
    }
}

TEST(DosFiles, APipeAtANameToWriteIsRefusedWithoutWaiting) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("PIPE.VXO").c_str(), 0666), 0);
    DosFiles files(dir.path());
    EXPECT_EQ(ErrorOf([&] { WriteFile(files, "PIPE.VXO", "HULLO\r\n"); }), errors::kPathAccess);
}

// A hard link at one of our names is another name of someone's file
// elsewhere: writing under our name would change that file.  Our name is
// made new instead, and the other name keeps its data.
TEST(DosFiles, AHardLinkAtANameLeavesTheFileItSharesAlone) {
    struct Case {
        const char* what;
        const char* link;  // the name the link is planted at
        std::function<void(DosFiles&)> operation;
        const char* name;   // a name of ours afterwards
        const char* holds;  // what it holds; nullptr: gone
    } cases[] = {
        {"a file opened for writing", "SCRATCH.VXO",
         [](DosFiles& f) { WriteFile(f, "SCRATCH.VXO", "HULLO\r\n"); }, "SCRATCH.VXO", "HULLO\r\n"},
        {"a file opened for reading and writing", "IMAGE.SCR",
         [](DosFiles& f) { OpenAndClose(f, "IMAGE.SCR", OpenMode::Binary); }, "IMAGE.SCR",
         "theirs"},
        {"a whole file at its own name", "SNAP.SCR",
         [](DosFiles& f) { f.writeWhole("SNAP.SCR", "snapshot"); }, "SNAP.SCR", "snapshot"},
        {"a whole file at its temporary name", ".SNAP.SCR.tmp",
         [](DosFiles& f) { f.writeWhole("SNAP.SCR", "snapshot"); }, "SNAP.SCR", "snapshot"},
        {"a deleted name", "SNAP.SCR", [](DosFiles& f) { f.remove("SNAP.SCR"); }, "SNAP.SCR",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir, elsewhere;
        elsewhere.write("THEIRS.TXT", "theirs");
        fs::create_hard_link(elsewhere.file("THEIRS.TXT"), dir.file(c.link));
        DosFiles files(dir.path());
        EXPECT_EQ(ErrorOf([&] { c.operation(files); }), "");
        EXPECT_EQ(elsewhere.read("THEIRS.TXT"), "theirs");
        EXPECT_EQ(dir.exists(c.name), c.holds != nullptr);
        if (c.holds) {
            EXPECT_EQ(dir.read(c.name), c.holds);
        }
        EXPECT_FALSE(dir.exists(".SNAP.SCR.tmp"));
    }
}

// Runs `operation` and gives the error it stops with; a pipe at `pipe`
// that holds it is opened from the other end after a while, so that a
// wait shows as a failure rather than a hung test.
std::string ErrorWithoutWaiting(const std::function<void()>& operation, const std::string& pipe) {
    auto result = std::async(std::launch::async, [&] { return ErrorOf(operation); });
    if (result.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "waited on the pipe";
        int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
        std::string answer = result.get();
        ::close(fd);
        return answer;
    }
    return result.get();
}

// Only plain files are opened, and nothing waits on what is not one: a
// pipe at a name would hold the program until someone writes into it, a
// device such as /dev/zero would feed it without end.
TEST(DosFiles, OnlyPlainFilesAreOpenedAndNoneIsWaitedOn) {
    struct Kind {
        const char* what;
        std::function<void(const std::string&)> make;
    } kinds[] = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); }},
        {"a link to a device",
         [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    };
    struct Operation {
        const char* what;
        std::function<void(DosFiles&)> run;
    } operations[] = {
        {"reading", [](DosFiles& f) { OpenAndClose(f, "NAME.DOC", OpenMode::Input); }},
        {"reading and writing", [](DosFiles& f) { OpenAndClose(f, "NAME.DOC", OpenMode::Binary); }},
        {"writing", [](DosFiles& f) { WriteFile(f, "NAME.DOC", "HULLO\r\n"); }},
        {"a whole file", [](DosFiles& f) { f.writeWhole("NAME.DOC", "snapshot"); }},
    };
    for (const Kind& kind : kinds) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(kind.what) + ", " + operation.what);
            TempDir dir;
            const std::string path = dir.file("NAME.DOC");
            kind.make(path);
            DosFiles files(dir.path());
            EXPECT_EQ(ErrorWithoutWaiting([&] { operation.run(files); }, path),
                      errors::kPathAccess);
            struct stat st {};
            ASSERT_EQ(lstat(path.c_str(), &st), 0);
            EXPECT_FALSE(S_ISREG(st.st_mode));  // left where it was
        }
    }
}

// Between the check of a name and the system's open there is a gap in
// which someone may plant a link at it: the open itself must not follow
// it, nor create a file at its far end.
TEST(DosFiles, ALinkPlantedBetweenTheCheckAndTheOpenIsNotFollowed) {
    struct Case {
        const char* what;
        const char* existing;  // a file of ours there at first; nullptr: none
        const char* plantAt;
        std::function<void(DosFiles&)> operation;
    } cases[] = {
        {"reading", "NOTES.DOC", "NOTES.DOC",
         [](DosFiles& f) { OpenAndClose(f, "NOTES.DOC", OpenMode::Input); }},
        {"reading and writing a file there", "IMAGE.SCR", "IMAGE.SCR",
         [](DosFiles& f) { OpenAndClose(f, "IMAGE.SCR", OpenMode::Binary); }},
        {"reading and writing a new file", nullptr, "IMAGE.SCR",
         [](DosFiles& f) { OpenAndClose(f, "IMAGE.SCR", OpenMode::Binary); }},
        {"writing", "SCRATCH.VXO", "SCRATCH.VXO",
         [](DosFiles& f) { WriteFile(f, "SCRATCH.VXO", "HULLO\r\n"); }},
        {"a whole file", nullptr, ".SNAP.SCR.tmp",
         [](DosFiles& f) { f.writeWhole("SNAP.SCR", "snapshot"); }},
    };
    for (const Case& c : cases) {
        for (bool dangling : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (dangling ? ", dangling link" : ", link to a file"));
            TempDir dir;
            TheirFile theirs(dangling);
            if (c.existing) dir.write(c.existing, "ours");
            DosFiles files(dir.path());
            int planted = 0;
            files.fault = [&](FileOp op, const std::string&) -> std::optional<std::string> {
                if (op != FileOp::SystemOpen) return std::nullopt;
                fs::remove(dir.file(c.plantAt));
                fs::create_symlink(theirs.path(), dir.file(c.plantAt));
                ++planted;
                return std::nullopt;
            };
            EXPECT_EQ(ErrorOf([&] { c.operation(files); }), errors::kPathAccess);
            EXPECT_EQ(planted, 1);
            theirs.expectUntouched();
        }
    }
}

TEST(DosFiles, OneHolderOfTheDirectoryLockAtATime) {
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    auto first = std::make_unique<DosFiles>(dir.path());
    EXPECT_TRUE(first->lockDirectory());
    EXPECT_TRUE(first->holdsLock());
    DosFiles second(dir.path());
    EXPECT_FALSE(second.lockDirectory());
    EXPECT_FALSE(second.holdsLock());
    // Another process, another user: the same.
    auto other = test::RunUnprivileged([&] { return DosFiles(dir.path()).lockDirectory(); });
    ASSERT_TRUE(other) << "the scenario did not finish";
    EXPECT_FALSE(*other);

    first.reset();
    EXPECT_TRUE(second.lockDirectory());
    // Kept across a start in place of this program only when asked.
    EXPECT_FALSE(second.passesLockOn());
    second.passLockOn(true);
    EXPECT_TRUE(second.passesLockOn());
    second.passLockOn(false);
    EXPECT_FALSE(second.passesLockOn());
    EXPECT_EQ(fs::directory_iterator(dir.path()), fs::directory_iterator());  // no lock file
}

}  // namespace
}  // namespace portalix
