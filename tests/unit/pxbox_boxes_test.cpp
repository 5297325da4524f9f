// The boxes with tags, the password, the info and text boxes and the back
// title, run on the simulated machine.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "platform/forwarding_machine.h"
#include "pxbox/pxbox_run.h"
#include "test_support.h"
#include "toolkit_support.h"

namespace portalix {
namespace {

using namespace test;

PxboxOutcome RunBox(Machine& m, const std::vector<std::string>& args) {
    const PxboxCommand command = ParsePxboxArgs(args);
    EXPECT_NE(command.action, PxboxCommand::Action::Error) << command.error;
    std::istringstream none;
    return RunPxbox(m, command, none);
}

const std::vector<std::string> kHosts = {"alpha",  "The first host", "be",
                                         "Second", "gamma",          "Third host"};

std::vector<std::string> With(std::vector<std::string> front) {
    front.insert(front.end(), kHosts.begin(), kHosts.end());
    return front;
}

TEST(PxboxBoxes, ListsWithTagsPrintTags) {
    struct Case {
        std::vector<std::string> args, keys;
        std::string output;
        int status;
    } cases[] = {
        {With({"menu"}), {kDown, kEnter}, "be\n", 0},
        {With({"menu", "--default", "gamma"}), {kEnter}, "gamma\n", 0},
        {With({"menu"}), {"g", kEnter}, "gamma\n", 0},  // the tag's first letter
        {With({"menu"}), {kEsc}, "", 255},
        {With({"checklist"}), {" ", kDown, kDown, " ", kEnter}, "alpha\ngamma\n", 0},
        // In list order whatever the order they were marked in.
        {With({"checklist"}), {kEnd, " ", kHome, " ", kEnter}, "alpha\ngamma\n", 0},
        {With({"checklist", "--on", "be", "--on", "gamma"}),
         {" ", kEnter},
         "alpha\nbe\ngamma\n",
         0},
        {With({"checklist", "--on", "be"}), {kDown, " ", kEnter}, "", 0},
        {With({"checklist", "--on", "be"}), {kEsc}, "", 255},
        {With({"radiolist"}), {kDown, " ", kDown, " ", kEnter}, "gamma\n", 0},
        {With({"radiolist", "--on", "be"}), {kEnter}, "be\n", 0},
        {With({"checklist", "--on", "gone", "--on", "be"}), {kEnter}, "be\n", 0},
        {With({"radiolist"}), {kEnter}, "", 0},  // nothing marked
    };
    for (const auto& c : cases) {
        SimMachine m;
        TypeKeys(m, c.keys);
        const PxboxOutcome outcome = RunBox(m, c.args);
        EXPECT_EQ(outcome.output, c.output) << ::testing::PrintToString(c.args);
        EXPECT_EQ(outcome.exitStatus, c.status) << ::testing::PrintToString(c.args);
    }
}

// The tags stand in one column, the texts in the next, the marks in front.
TEST(PxboxBoxes, TagsAndTextsInColumnsWithMarks) {
    SimMachine m;
    TypeKeys(m, {" ", kEnter});
    RunBox(m, With({"checklist", "--on", "gamma"}));
    const auto [row, column] = FindOnScreen(m, "[X] alpha  The first host");
    ASSERT_GT(row, 0);
    EXPECT_EQ(Cells(m, row + 1, column, 17), "[ ] be     Second");
    EXPECT_EQ(Cells(m, row + 2, column, 21), "[X] gamma  Third host");
    SimMachine radio;
    TypeKeys(radio, {kEnter});
    RunBox(radio, With({"radiolist", "--on", "be"}));
    EXPECT_GT(FindOnScreen(radio, "(*) be     Second").first, 0);
    EXPECT_GT(FindOnScreen(radio, "( ) alpha  The first host").first, 0);
}

// A click on an item moves the bar there and changes its mark; it never
// accepts the list, however often it comes.
TEST(PxboxBoxes, AClickTogglesAMark) {
    SimMachine probe;
    TypeKeys(probe, {kEnter});
    RunBox(probe, With({"checklist"}));
    const auto [row, column] = FindOnScreen(probe, "[ ] be");
    ASSERT_GT(row, 0);
    SimMachine m(WithMouse(SimMouse::Present));
    ClickCell(m, row, column + 5, 1);
    ClickCell(m, row + 1, column + 5, 2);
    ClickCell(m, row + 1, column + 5, 3);  // off again
    ClickCell(m, row - 1, column + 5, 4);
    m.typeKey(kEnter, 5);
    const PxboxOutcome outcome = RunBox(m, With({"checklist"}));
    EXPECT_EQ(outcome.output, "alpha\nbe\n");
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(Cells(m, row + 1, column, 3), "[ ]");
}

// Looks at the page every time the box reads a key or waits, so that no
// frame the terminal could have shown escapes it.
class WatchingMachine : public ForwardingMachine {
  public:
    WatchingMachine(SimMachine& m, std::string secret)
        : ForwardingMachine(m), sim_(m), secret_(std::move(secret)) {}
    std::string readKey() override {
        look();
        return inner_.readKey();
    }
    void idle(double seconds) override {
        look();
        inner_.idle(seconds);
    }
    bool seen = false;
    int looks = 0;

  private:
    void look() {
        ++looks;
        for (int row = 1; row <= 25; ++row)
            for (size_t n = 1; n <= secret_.size(); ++n)
                if (sim_.rowText(row).find(secret_.substr(0, n)) != std::string::npos && n > 2)
                    seen = true;
    }
    SimMachine& sim_;
    std::string secret_;
};

TEST(PxboxBoxes, APasswordIsNeverDrawnOnlyPrinted) {
    const std::string secret = "hunter2X";
    for (const auto& args : {std::vector<std::string>{"password", "Your password?"},
                             std::vector<std::string>{"password", "--title", "Log in"}}) {
        SimMachine m;
        std::vector<std::string> keys;
        for (char c : secret) keys.emplace_back(1, c);
        keys.push_back(keys::kBackspace);
        keys.push_back("X");
        keys.push_back(kEnter);
        TypeKeys(m, keys);
        WatchingMachine watched(m, secret);
        const PxboxOutcome outcome = RunBox(watched, args);
        EXPECT_EQ(outcome.output, secret + "\n");
        EXPECT_EQ(outcome.exitStatus, 0);
        EXPECT_GT(watched.looks, static_cast<int>(keys.size()));
        EXPECT_FALSE(watched.seen);
        EXPECT_GT(FindOnScreen(m, std::string(secret.size(), '*')).first, 0);
    }
    // A password cannot be given on the command line, where ps shows it.
    EXPECT_EQ(ParsePxboxArgs({"password", "--text", "x"}).action, PxboxCommand::Action::Error);
}

TEST(PxboxBoxes, AnInfoBoxIsDrawnAndEndsAtOnce) {
    SimMachine m;
    const PxboxOutcome outcome = RunBox(m, {"info", "--title", "Wait", "Installing..."});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(FindOnScreen(m, "Installing...").first, FindOnScreen(m, "Wait").first + 3);
    EXPECT_LT(m.elapsed(), 0.1);
}

TEST(PxboxBoxes, EveryBoxTakesABackTitle) {
    const std::vector<std::string> boxes[] = {
        {"choice", "Go on?"}, {"list", "a"},      {"message", "m"}, {"input", "i"},
        {"password"},         {"menu", "t", "x"}, {"info", "i"},
    };
    for (auto args : boxes) {
        args.insert(args.begin() + 1, {"--backtitle", "Set-up of PORTALIX"});
        SimMachine m;
        TypeKeys(m, {kEnter});
        RunBox(m, args);
        EXPECT_EQ(Cells(m, 1, 1, 20), " Set-up of PORTALIX ") << args[0];
        EXPECT_EQ(m.attrAt(1, 2), 0x1F) << args[0];
    }
}

TEST(PxboxBoxes, ATextBoxScrollsThroughItsFile) {
    TempDir dir;
    std::string text;
    for (int k = 1; k <= 100; ++k) text += "Line " + std::to_string(k) + "\tend\n";
    dir.write("notes", text);
    SimMachine m;
    TypeKeys(m, {kDown, kPageDown, kEnter});
    EXPECT_EQ(RunBox(m, {"text", "--title", "Notes", dir.file("notes")}).exitStatus, 0);
    // Down one line, then a page of 21: line 23 on top.
    EXPECT_EQ(Cells(m, 3, 3, 15), "Line 23 end    ");
    EXPECT_EQ(Cells(m, 23, 3, 7), "Line 43");
    SimMachine cancelled;
    TypeKeys(cancelled, {kEnd, kEsc});
    EXPECT_EQ(RunBox(cancelled, {"text", dir.file("notes")}).exitStatus, 255);
    EXPECT_EQ(Cells(cancelled, 23, 3, 8), "Line 100");
}

// Only so much of a file is read, and the window says so at its end.
TEST(PxboxBoxes, AHugeTextIsShownToItsLimit) {
    TempDir dir;
    dir.write("huge", std::string(17 * 1024 * 1024, '\n'));
    SimMachine m;
    TypeKeys(m, {kEnd, kEnter});
    RunBox(m, {"text", dir.file("huge")});
    EXPECT_EQ(Cells(m, 23, 3, 20), "... (the rest of the");
}

// The window's rows from its top as far as they are written, blanks at
// their ends dropped.
std::vector<std::string> WindowRows(const SimMachine& m) {
    std::vector<std::string> rows;
    for (int row = 3; row <= 23; ++row) {
        std::string text = Cells(m, row, 3, 76);
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(text);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// The file holds "first\npart" as the box opens; it changes while the box
// waits, a second apart from 1 s on, as each step says, and Enter ends the
// box after that.
TEST(PxboxBoxes, AFollowedTextShowsWhatBecomesOfItsFile) {
    using Change = std::function<void(const TempDir&)>;
    const Change append = [](const TempDir& d) {
        std::ofstream(d.file("log"), std::ios::app) << "ial\r\nadded later\n";
    };
    const Change shorter = [](const TempDir& d) { d.write("log", "new\n"); };
    const Change renamed = [](const TempDir& d) {
        d.write("log.new", "other\n");
        std::filesystem::rename(d.file("log.new"), d.file("log"));
    };
    const Change removed = [](const TempDir& d) { std::filesystem::remove(d.file("log")); };
    // Lines written just before the file went, told of with its going.
    const Change lastWords = [](const TempDir& d) {
        std::ofstream(d.file("log"), std::ios::app) << "ial\nlast\n";
    };
    const auto then = [](Change first, Change second) {
        return [=](const TempDir& d) {
            first(d);
            second(d);
        };
    };
    const Change made = [](const TempDir& d) { d.write("log", "back\n"); };
    const Change directory = [](const TempDir& d) {
        std::filesystem::remove(d.file("log"));
        std::filesystem::create_directory(d.file("log"));
    };
    const Change untouched = [](const TempDir&) {};
    struct Step {
        FileNews news;
        Change change;
    };
    struct Case {
        const char* what;
        bool follow;
        std::vector<Step> steps;
        std::vector<std::string> rows;
    } cases[] = {
        // A line without its end yet goes on where it stopped.
        {"appended", true, {{FileNews::Changed, append}}, {"first", "partial", "added later"}},
        {"not followed", false, {{FileNews::Changed, append}}, {"first", "part"}},
        {"told of nothing", true, {{FileNews::None, append}}, {"first", "part"}},
        {"cut short",
         true,
         {{FileNews::Changed, shorter}},
         {"first", "part", "... (the file was cut short: read again from its start)", "new"}},
        {"renamed over",
         true,
         {{FileNews::Replaced, renamed}},
         {"first", "part", "... (the file was replaced: the new one from its start)", "other"}},
        {"removed and made again",
         true,
         {{FileNews::Gone, removed}, {FileNews::Replaced, made}},
         {"first", "part", "... (the file was moved or removed)",
          "... (a new file of the name, from its start)", "back"}},
        {"written to and turned over",
         true,
         {{FileNews::Replaced, then(lastWords, renamed)}},
         {"first", "partial", "last", "... (the file was replaced: the new one from its start)",
          "other"}},
        {"written to and removed",
         true,
         {{FileNews::Gone, then(lastWords, removed)}},
         {"first", "partial", "last", "... (the file was moved or removed)"}},
        {"a directory in its place",
         true,
         {{FileNews::Replaced, directory}},
         {"first", "part", "... (the name stands for no plain file now)"}},
        // Touched, no byte added: nothing to show.
        {"touched", true, {{FileNews::Changed, untouched}}, {"first", "part"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("log", "first\npart");
        SimMachine m;
        double at = 1;
        for (const auto& step : c.steps)
            m.changeFile(step.news, at++, [&dir, change = step.change] { change(dir); });
        m.typeKey(kEnter, at);
        std::vector<std::string> args{"text", dir.file("log")};
        if (c.follow) args.insert(args.begin() + 1, "--follow");
        EXPECT_EQ(RunBox(m, args).exitStatus, 0) << c.what;
        EXPECT_EQ(WindowRows(m), c.rows) << c.what;
    }
}

// A change that adds nothing draws nothing.
TEST(PxboxBoxes, AFollowedTextUnchangedIsNotDrawnAgain) {
    TempDir dir;
    dir.write("log", "first\n");
    SimMachine m;
    uint64_t before = 0, after = 0;
    m.lookAt(0.5, [&] { before = m.hardware().pageWrites(); });
    m.changeFile(FileNews::Changed, 1);
    m.lookAt(1.5, [&] { after = m.hardware().pageWrites(); });
    m.typeKey(kEnter, 2);
    RunBox(m, {"text", "--follow", dir.file("log")});
    EXPECT_NE(before, 0u);
    EXPECT_EQ(after, before);
}

// At the end of the file the view goes on to its new end; scrolled back
// it stays where it is.
TEST(PxboxBoxes, AFollowedTextKeepsToItsEndOnlyThere) {
    TempDir dir;
    std::string text;
    for (int k = 1; k <= 30; ++k) text += "Line " + std::to_string(k) + "\n";
    dir.write("log", text);
    const auto grow = [&dir] { std::ofstream(dir.file("log"), std::ios::app) << "Line 31\n"; };
    for (bool atEnd : {true, false}) {
        SimMachine m;
        m.typeKey(kEnd, 1);
        if (!atEnd) m.typeKey(kUp, 2);
        m.changeFile(FileNews::Changed, 3, grow);
        m.typeKey(kEnter, 4);
        dir.write("log", text);
        RunBox(m, {"text", "--follow", dir.file("log")});
        // 21 rows: lines 11-31 at the end, 9-29 one up from the old end.
        EXPECT_EQ(Cells(m, 3, 3, 7), atEnd ? "Line 11" : "Line 9 ");
        EXPECT_EQ(Cells(m, 23, 3, 7), atEnd ? "Line 31" : "Line 29");
    }
}

}  // namespace
}  // namespace portalix
