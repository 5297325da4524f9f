// The main flow from the adapter check through the title screen.
#include <string>

#include "startup/credit.h"
#include "startup/main_flow.h"
#include "startup/title_screen.h"
#include "startup/waits.h"
#include "test_support.h"

namespace portalix {
namespace {

// Holds one simulated machine and a directory that outlives it. A test calls Machine first, queues
// its own keys, then calls Run, and finally checks the return value and the snapshot in branch.
class MainFlowTitle : public testing::Test {
  protected:
    SimMachine& Machine(AdapterKind adapter = AdapterKind::Vga) {
        SimMachine::Options options;
        options.directory = dir.path();
        options.adapter = adapter;
        // emplace destroys the machine of the previous loop pass, so its queued keys, screen and
        // clock do not carry over.
        machine.emplace(options);
        return *machine;
    }
    // Runs the program with the files it is supplied with and a key for the
    // closing sequence's prompt; kStarted when the calculator was started.
    // The screen at the branch after the title (or the credit) is kept.
    int Run() {
        dir.write("BALORNIX.EXE", "#!/bin/sh\n");
        dir.write("COMMENT.DOC", "Notes\r\n");
        // This key is due at 1000 on the machine's clock, far beyond the 82 the title takes by
        // itself, so it cannot cut the title short.
        machine->typeKey(" ", 1000);
        // A command marks the closing path, while ProgramStarted below marks the start of the
        // calculator.
        machine->onCommand = [this](const SimMachine::Command&) {
            KeepBranch(false);
            return 0;
        };
        try {
            return RunPortalix(*machine);
        } catch (const ProgramStarted&) {
            KeepBranch(true);
            return kStarted;
        }
    }
    void KeepBranch(bool calculator) {
        // The empty braces clear the old rows; the loop fills 1 to 25, and index 0 stays unused.
        branch = {calculator, {}, machine->attrAt(1, 1), machine->elapsed()};
        for (int r = 1; r <= 25; ++r) branch.rows[r] = machine->rowText(r);
    }
    static constexpr int kStarted = -2;
    struct Branch {
        bool calculator = false;
        std::string rows[26];
        uint8_t attr11 = 0;
        double elapsed = 0;
    } branch;
    test::TempDir dir;
    std::optional<SimMachine> machine;
};

TEST_F(MainFlowTitle, RefusedAdaptersShowTheSorryLineAndEnd) {
    for (AdapterKind kind : {AdapterKind::Monochrome, AdapterKind::Cga, AdapterKind::Ega64,
                             AdapterKind::Ega128, AdapterKind::Ega192}) {
        SimMachine& m = Machine(kind);
        // The key at 3 ends the wait under the refusal, hence the elapsed time checked below.
        m.typeKey("x", 3);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(m.rowText(1).substr(0, 42), "Sorry, a VGA or 256K EGA card is required.");
        EXPECT_NEAR(m.elapsed(), 3, 0.2);
    }
}

TEST_F(MainFlowTitle, SuitableAdaptersGetTheTitleScreen) {
    struct Case {
        AdapterKind adapter;
        // A null key types nothing, so the title runs to its own limit at 82.
        const char* key;
        int16_t result;
    } cases[] = {
        {AdapterKind::Vga, nullptr, kTimeoutResult},
        {AdapterKind::Ega256, "\r", kEnterResult},
        {AdapterKind::Vga, "\x1b", kEscResult},
        {AdapterKind::Vga, "z", kOtherKeyResult},
    };
    for (const auto& c : cases) {
        SimMachine& m = Machine(c.adapter);
        if (c.key) m.typeKey(c.key, 30);
        // Of these four results only Esc leads to the closing sequence; timeout, Enter and another
        // key start the calculator.
        bool closes = c.result == kEscResult;
        EXPECT_EQ(Run(), closes ? 0 : kStarted);
        EXPECT_EQ(branch.calculator, !closes);
        EXPECT_NE(branch.rows[12].find("[Z Y N T H A R]"), std::string::npos);
        ProgramState built;
        BuildReleaseLine(built);
        EXPECT_NE(branch.rows[6].find(built.ReleaseLine), std::string::npos);
        EXPECT_NEAR(branch.elapsed, c.key ? 30 : 82, 0.3);
    }
}

TEST_F(MainFlowTitle, CtrlLInTheFinalWaitShowsTheCredit) {
    SimMachine& m = Machine();
    m.typeKey("\x0c", 30);
    EXPECT_EQ(Run(), 0);
    EXPECT_FALSE(branch.calculator);
    EXPECT_EQ(branch.rows[13].substr(0, CreditDateAndPlace.size()), CreditDateAndPlace);
    EXPECT_EQ(branch.attr11, 0x4E);
    // Ctrl-L arrives at 30 and the branch comes at 40, so the credit stands for about 10.
    EXPECT_NEAR(branch.elapsed, 40, 0.3);
}

// The title's timing on the simulated clock: after a second the key
// phrases blink one at a time for three seconds each (seven of them), then
// the page waits a minute; with no key the calculator starts at 82 s and
// not before.  Ctrl+L is the credit only in that last minute.
TEST_F(MainFlowTitle, PhrasesBlinkInTurnThenTheLastMinute) {
    SimMachine& m = Machine();
    // The text of the cells that blink on the feature rows, or "".
    auto blinking = [&m] {
        std::string text;
        for (int row = 13; row <= 23; ++row)
            for (int column = 1; column <= 80; ++column)
                if (m.attrAt(row, column) & 0x80) text += static_cast<char>(m.charAt(row, column));
        return text;
    };
    std::vector<std::pair<double, std::string>> seen;
    for (double at : {0.9, 1.1, 3.9, 4.1, 6.9, 7.1, 9.9, 10.1, 12.9, 13.1, 15.9, 16.1, 18.9, 19.1,
                      21.9, 22.1, 50.0, 81.9})
        m.lookAt(at, [&, at] { seen.emplace_back(at, blinking()); });
    EXPECT_EQ(Run(), kStarted);
    EXPECT_GE(branch.elapsed, 82.0);
    EXPECT_LT(branch.elapsed, 82.1);
    ASSERT_EQ(seen.size(), 18u) << "the calculator started before 81.9 s";
    EXPECT_EQ(seen[0].second, "") << "nothing blinks in the first second";
    EXPECT_EQ(seen[1].second, "Molecular Masses");
    std::vector<std::string> phrases;
    for (size_t k = 1; k + 1 < 16; k += 2) {
        // Each phrase blinks from its start to just before the next one's.
        EXPECT_NE(seen[k].second, "") << seen[k].first;
        EXPECT_EQ(seen[k + 1].second, seen[k].second) << seen[k + 1].first;
        phrases.push_back(seen[k].second);
    }
    EXPECT_EQ(phrases.size(), 7u);
    for (size_t k = 1; k < phrases.size(); ++k) EXPECT_NE(phrases[k], phrases[k - 1]);
    for (size_t k = 15; k < seen.size(); ++k)
        EXPECT_EQ(seen[k].second, "") << "still blinking at " << seen[k].first;
}

TEST_F(MainFlowTitle, CtrlLIsTheCreditOnlyInTheLastMinute) {
    struct Case {
        double at;
        bool credit;
        double branchAt;  // when the credit, or the calculator, came
    } cases[] = {
        // During the last phrase it only cuts that phrase short: the last
        // minute follows from there.
        {21.9, false, 81.9},
        {22.1, true, 32.1},  // the credit shows for ten seconds
        {81.9, true, 91.9},
    };
    for (const Case& c : cases) {
        SimMachine& m = Machine();
        m.typeKey("\x0c", c.at);
        EXPECT_EQ(Run(), c.credit ? 0 : kStarted) << c.at;
        EXPECT_EQ(branch.calculator, !c.credit) << c.at;
        EXPECT_NEAR(branch.elapsed, c.branchAt, 0.05) << c.at;
    }
}

}  // namespace
}  // namespace portalix
