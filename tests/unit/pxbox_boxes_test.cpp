// The boxes with tags, the password, the info and text boxes and the back
// title, run on the simulated machine.
#include <fstream>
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

// Appends to the file the first time the box waits with nothing to do.
class GrowingFile : public ForwardingMachine {
  public:
    GrowingFile(Machine& m, std::string path) : ForwardingMachine(m), path_(std::move(path)) {}
    void idle(double seconds) override {
        if (!grown_) std::ofstream(path_, std::ios::app) << "ial\r\nadded later\n";
        grown_ = true;
        inner_.idle(seconds);
    }

  private:
    std::string path_;
    bool grown_ = false;
};

TEST(PxboxBoxes, AFollowedTextShowsWhatIsAdded) {
    TempDir dir;
    dir.write("log", "first\npart");
    for (bool follow : {true, false}) {
        SimMachine m;
        m.typeKey(kEnter, 3);
        GrowingFile growing(m, dir.file("log"));
        std::vector<std::string> args{"text", dir.file("log")};
        if (follow) args.insert(args.begin() + 1, "--follow");
        RunBox(growing, args);
        // A line without its end yet goes on where it stopped.
        EXPECT_EQ(Cells(m, 4, 3, 8), follow ? "partial " : "part    ");
        EXPECT_EQ(Cells(m, 5, 3, 11) == "added later", follow);
        dir.write("log", "first\npart");
    }
}

}  // namespace
}  // namespace portalix
