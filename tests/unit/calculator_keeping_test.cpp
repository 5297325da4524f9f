// Keeping an answer: F2 (Ctrl+S) saves it with its working to a new file,
// F3 (Ctrl+Y) copies it to the terminal's clipboard, F4 (Ctrl+T) turns mouse
// reporting off and on; each says what it did in the status line.
#include <gtest/gtest.h>
#include <unistd.h>

#include "calculator_support.h"
#include "test_support.h"

namespace portalix {
namespace {

using namespace test;

const std::string kF2 = keys::Extended(scan::kF2), kF3 = keys::Extended(scan::kF3),
                  kF4 = keys::Extended(scan::kF4);

// Molecular mass of water, answered: 2 x 1.008 + 15.999 = 18.015 g/mol.
std::vector<std::string> Water(const std::vector<std::string>& then) {
    return Join({{"M", keys::kEnter}, Typed("H2O"), {keys::kEnter}, then});
}

SimMachine On(const TempDir& dir) {
    SimMachine::Options options;
    options.directory = dir.path();
    return SimMachine(options);
}

TEST(CalculatorKeepingTest, SavingWritesTheWorkingToANewFileNeverOverAnother) {
    TempDir dir;
    dir.write("balornix-answer-001.txt", "my own notes");
    ASSERT_EQ(symlink(dir.file("target").c_str(), dir.file("balornix-answer-002.txt").c_str()), 0);
    SimMachine m = On(dir);
    RunScript(m, Water({kF2, keys::kCtrlS}));
    EXPECT_EQ(dir.read("balornix-answer-001.txt"), "my own notes");
    EXPECT_FALSE(dir.exists("target"));  // the link is a name taken, never followed
    const std::string saved = dir.read("balornix-answer-003.txt");
    EXPECT_NE(saved.find("Molecular mass"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Formula or equation: H2O\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("H\u2082O"), std::string::npos) << saved;  // as the screen shows it
    EXPECT_NE(saved.find("2 x 1.008 + 15.999 = 18.015 g/mol"), std::string::npos) << saved;
    EXPECT_EQ(saved.find(" \n"), std::string::npos);  // no padding of the window's lines
    // Ctrl+S again: another name, the same answer.
    EXPECT_EQ(dir.read("balornix-answer-004.txt"), saved);
    EXPECT_GT(RowWith(m, "Saved as balornix-answer-004.txt"), 0) << ScreenText(m);
}

TEST(CalculatorKeepingTest, WithoutAnAnswerOrAWritableDirectoryNothingIsSaved) {
    TempDir dir;
    SimMachine before = On(dir);
    RunScript(before, Join({{"M", keys::kEnter}, Typed("H2O"), {kF2}}));
    EXPECT_GT(RowWith(before, "No answer to keep yet"), 0) << ScreenText(before);
    EXPECT_FALSE(dir.exists("balornix-answer-001.txt"));
    chmod(dir.path().c_str(), 0500);
    SimMachine locked = On(dir);
    RunScript(locked, Water({kF2}));
    EXPECT_GT(RowWith(locked, "Not saved: Permission denied (balornix-answer-001.txt)"), 0)
        << ScreenText(locked);
    EXPECT_FALSE(dir.exists("balornix-answer-001.txt"));
}

TEST(CalculatorKeepingTest, CopyingGivesTheTerminalTheSavedText) {
    TempDir dir;
    SimMachine m = On(dir);
    RunScript(m, Water({kF3, kF2}));
    ASSERT_EQ(m.clipboard.size(), 1u);
    EXPECT_EQ(m.clipboard[0], dir.read("balornix-answer-001.txt"));
    SimMachine refusing = On(dir);
    refusing.takesClipboard = false;
    RunScript(refusing, Water({keys::kCtrlY}));
    EXPECT_TRUE(refusing.clipboard.empty());
    EXPECT_GT(RowWith(refusing, "This terminal takes no copies"), 0) << ScreenText(refusing);
}

TEST(CalculatorKeepingTest, TheMouseKeyTurnsReportingOffAndOnSayingSo) {
    SimMachine m;
    RunScript(m, Water({kF4}));
    EXPECT_EQ(m.mouseModes, std::vector<bool>{false});
    EXPECT_GT(RowWith(m, "Mouse off: drag to select"), 0) << ScreenText(m);
    SimMachine again;
    RunScript(again, Water({kF4, keys::kCtrlT, keys::kTab}));
    EXPECT_EQ(again.mouseModes, (std::vector<bool>{false, true}));
    // The next key puts the keys back, with F4's word for the mode.
    EXPECT_GT(RowWith(again, "F4 Select"), 0) << ScreenText(again);
}

}  // namespace
}  // namespace portalix
