#include "platform/dos_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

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
        // Read through the link, never created at its far end.
        {"a file opened for reading and writing", "IMAGE.SCR",
         [](DosFiles& f) {
             int channel = f.open("IMAGE.SCR", OpenMode::Binary);
             f.close(channel);
         },
         "", errors::kFileNotFound, true},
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
            TempDir dir, elsewhere;
            const std::string target = elsewhere.file("THEIRS.TXT");
            if (!dangling) elsewhere.write("THEIRS.TXT", "theirs");
            fs::create_symlink(target, dir.file(c.link));
            DosFiles files(dir.path());
            EXPECT_EQ(ErrorOf([&] { c.operation(files); }), dangling ? c.danglingError : c.error);
            EXPECT_EQ(fs::exists(target), !dangling);
            if (!dangling) {
                EXPECT_EQ(elsewhere.read("THEIRS.TXT"), "theirs");
            }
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

}  // namespace
}  // namespace portalix
