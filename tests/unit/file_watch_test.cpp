// The watch on a followed file, against the kernel's own notices: each
// change to the file or its name is told at once and named for what it is,
// a change to another file of the directory is not.
#include "platform/file_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "test_support.h"

namespace portalix {
namespace {

using test::TempDir;

TEST(FileWatch, TellsWhatBecomesOfTheFileByItsName) {
    TempDir dir;
    dir.write("log", "first\n");
    FileWatch watch(dir.file("log"));
    ASSERT_GE(watch.fd(), 0);
    EXPECT_FALSE(watch.timed());
    EXPECT_FALSE(watch.drain());
    EXPECT_EQ(watch.take(), FileNews::None);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool told;
        FileNews news;
    } steps[] = {
        {"appended", [&] { std::ofstream(dir.file("log"), std::ios::app) << "more\n"; }, true,
         FileNews::Changed},
        {"another file", [&] { dir.write("other", "x"); }, false, FileNews::None},
        {"cut short", [&] { std::filesystem::resize_file(dir.file("log"), 2); }, true,
         FileNews::Changed},
        {"renamed over",
         [&] {
             dir.write("log.1", "new\n");
             std::filesystem::rename(dir.file("log.1"), dir.file("log"));
         },
         true, FileNews::Replaced},
        // The new file is watched in its turn.
        {"the new one appended", [&] { std::ofstream(dir.file("log"), std::ios::app) << "x"; },
         true, FileNews::Changed},
        {"moved away", [&] { std::filesystem::rename(dir.file("log"), dir.file("log.1")); }, true,
         FileNews::Gone},
        {"the old one written", [&] { std::ofstream(dir.file("log.1"), std::ios::app) << "x"; },
         false, FileNews::None},
        {"made again", [&] { dir.write("log", "back\n"); }, true, FileNews::Replaced},
        {"removed", [&] { std::filesystem::remove(dir.file("log")); }, true, FileNews::Gone},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(watch.drain(), step.told) << step.what;
        EXPECT_EQ(watch.take(), step.news) << step.what;
        EXPECT_FALSE(watch.drain()) << step.what << ": all taken";
    }
}

// A file not there when the watch begins is news when it comes.
TEST(FileWatch, AFileNotThereYetIsToldWhenItComes) {
    TempDir dir;
    FileWatch watch(dir.file("later"));
    EXPECT_EQ(watch.take(), FileNews::None);
    dir.write("later", "now\n");
    EXPECT_TRUE(watch.drain());
    EXPECT_EQ(watch.take(), FileNews::Replaced);
}

}  // namespace
}  // namespace portalix
