/*
 * Runs the title screen on a simulated machine and checks what it leaves behind: the key result in
 * the program state, the time on the simulated clock and the cells on the screen. Keys are queued
 * with their times before each run, because RunTitleScreen returns only when a key or the last
 * timeout ends the walk. The walk is a short opening wait, seven phrases that blink in turn, and a
 * long final wait. A run cut short in the middle of a phrase leaves that phrase blinking, which
 * shows where the walk stood.
 */
#include "startup/title_screen.h"

#include <array>
#include <stdexcept>

#include "screen_picture.h"
#include "startup/main_flow.h"
#include "startup/waits.h"
#include "test_support.h"
#include "text/text_screen.h"
#include "toolkit/key_texts.h"

namespace portalix {
namespace {

using keys::kCtrlL;
using keys::kEnter;
using keys::kEsc;
using test::Colours;
using test::Glyphs;
using test::Legend;

class TitleScreenTest : public testing::Test {
  protected:
    void SetUp() override {
        // Text colours and cursor state are not part of `m`, so a new machine alone would not
        // start the test from the defaults.
        ResetTextScreen();
        BuildReleaseLine(state);
        // Planted before the run, so that a later check reads what RunTitleScreen stored and not
        // the member's initial value.
        state.KeyCode = 99;
    }
    // The cells of the screen holding a blinking attribute.
    int BlinkingCells() {
        // Bit 0x80 of an attribute means blink: 0xC2 is counted, 0x4E is not.
        int n = 0;
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column)
                if (m.attrAt(row, column) & 0x80) ++n;
        return n;
    }
    SimMachine m;
    ProgramState state;
};

TEST_F(TitleScreenTest, ReleaseLineFitsTheBand) {
    EXPECT_FALSE(state.ReleaseLine.empty());
    // At most 79 characters, so the line stays within one row of 80 columns.
    EXPECT_LT(state.ReleaseLine.size(), 80u);
}

TEST_F(TitleScreenTest, WithoutAKeyTheWalkRunsItsFullCourse) {
    RunTitleScreen(m, state);
    EXPECT_EQ(state.KeyCode, kTimeoutResult);
    // With no key each wait runs out: 1 second at the start, seven phrases of 3 seconds up to 22,
    // then 60 more make 82.
    EXPECT_NEAR(m.elapsed(), 82, 0.2);
    EXPECT_EQ(BlinkingCells(), 0);

    // The two bands black on light grey (g) over their rule blue on black
    // (u), the background light grey on blue (b), the title window black on
    // red (r), its feature lines yellow on red (y), the prompt on its frame.
    const Legend legend = {{'g', 0x70}, {'u', 0x01}, {'b', 0x17}, {'r', 0x40}, {'y', 0x4E}};
    // The comparison covers all 25 rows at their full width, so the blanks at the ends of rows
    // count, as does the line break that opens the raw string.
    EXPECT_EQ(Glyphs(m, {1, 1, 25, 80}), R"(
▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄
                                                                                
                              Q U A N T I V O R E X                             
▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄
                                                                                
    Release 3.1   Copyright (C) 1994 the PORTALIX makers. All rights reserved.  
                                                                                
▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀
════════════════════════════════════════════════════════════════════════════════
                                                                                
                                                                                
        ╓──────────────────────[Z Y N T H A R]────────────────────────╖         
        ║  Calculates Molecular Masses of individual molecules, or of ║         
        ║  all the chemical items in an equation.                     ║         
        ║                                                             ║         
        ║  Calculates Percentage Yields.                              ║         
        ║  Calculates Scaled reacting masses for actual experiments.  ║         
        ║  Can handle volume quantities (user supplies concentration).║         
        ║  Calculates Percentage Composition of chemicals.            ║         
        ║  Allows subscripts and superscripts.    With MOUSE support. ║         
        ║                                                             ║         
        ║  (works with VGA and most EGA adapters, in colour mode)     ║         
        ║                                                             ║         
        ╙───────────────────<press ENTER to continue, ESC to exit>────╜         
                                                                                )");
    // A run of y starts in column 12 and is as long as the line's text: "Calculates Percentage
    // Yields." takes 29 cells in row 16. The phrases that blinked must be back in the same yellow
    // as the rest of their line.
    EXPECT_EQ(Colours(m, {1, 1, 25, 80}, legend), R"(
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrbbbbbbbbb
bbbbbbbbrrryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyrrbbbbbbbbb
bbbbbbbbrrryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyrrrrrrrrrrrrrrrrrrrrrrbbbbbbbbb
bbbbbbbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrbbbbbbbbb
bbbbbbbbrrryyyyyyyyyyyyyyyyyyyyyyyyyyyyyrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrbbbbbbbbb
bbbbbbbbrrryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyrrrbbbbbbbbb
bbbbbbbbrrryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyrbbbbbbbbb
bbbbbbbbrrryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyrrrrrrrrrrrrrbbbbbbbbb
bbbbbbbbrrryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyrrbbbbbbbbb
bbbbbbbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrbbbbbbbbb
bbbbbbbbrrryyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyrrrrrrbbbbbbbbb
bbbbbbbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrbbbbbbbbb
bbbbbbbbrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb)");
}

// One key press and the state it must leave. Times are simulated seconds from the start of the
// run, and `phrase` is the text still blinking at the end, empty when nothing blinks.
struct KeyCase {
    std::string key;
    double at;
    int16_t result;
    double endsAt;
    int blinkRow, blinkColumn;  // 0: nothing blinks
    const char* phrase;
};

TEST_F(TitleScreenTest, KeysInTheWaits) {
    // Enter and Esc end the walk in any of its waits. Other keys do so only in the final wait;
    // before that they cut the current wait short and the walk goes on. The first phrase would
    // blink from 1 to 4, so Ctrl-L at 2 saves 2 seconds and the timeout comes at 80 instead of 82.
    const KeyCase cases[] = {
        {kEnter, 0.5, kEnterResult, 0.5, 0, 0, ""},
        {kEsc, 0.5, kEscResult, 0.5, 0, 0, ""},
        {kEnter, 2, kEnterResult, 2, 13, 23, "Molecular Masses"},
        {kEsc, 5, kEscResult, 5, 16, 23, "Percentage Yields."},
        {kEnter, 8, kEnterResult, 8, 17, 30, "reacting masses for actual experiments."},
        {kEsc, 11, kEscResult, 11, 18, 23, "volume quantities"},
        {kEnter, 14, kEnterResult, 14, 19, 23, "Percentage Composition"},
        {kEsc, 17, kEscResult, 17, 20, 19, "subscripts and superscripts."},
        {kEnter, 20, kEnterResult, 20, 20, 51, "With MOUSE support."},
        {kEnter, 50, kEnterResult, 50, 0, 0, ""},
        {kEsc, 81, kEscResult, 81, 0, 0, ""},
        {kCtrlL, 30, kCtrlLResult, 30, 0, 0, ""},
        {"a", 30, kOtherKeyResult, 30, 0, 0, ""},
        {keys::kUp, 30, kOtherKeyResult, 30, 0, 0, ""},
        // Early, these only shorten the wait they fall in.
        {kCtrlL, 0.5, kTimeoutResult, 81.5, 0, 0, ""},
        {kCtrlL, 2, kTimeoutResult, 80, 0, 0, ""},
        {"a", 20, kTimeoutResult, 80, 0, 0, ""},
    };
    for (const auto& c : cases) {
        // The key's last byte is shown as a number, since control keys have no readable form in
        // the trace.
        SCOPED_TRACE(testing::Message() << "key " << int{c.key.back()} << " at " << c.at);
        // Each case needs its own machine and state for a clock at zero and an empty key queue,
        // and this reset because the text screen's state carries over between machines.
        ResetTextScreen();
        SimMachine::Options o;
        SimMachine machine(o);
        // The key must be queued before the run, as nothing else can act while RunTitleScreen is
        // waiting.
        machine.typeKey(c.key, c.at);
        ProgramState fresh;
        BuildReleaseLine(fresh);
        RunTitleScreen(machine, fresh);
        EXPECT_EQ(fresh.KeyCode, c.result);
        EXPECT_NEAR(machine.elapsed(), c.endsAt, 0.2);
        const std::string phrase = c.phrase;
        int blinking = 0;
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column)
                if (machine.attrAt(row, column) & 0x80) ++blinking;
        // Equal counts rule out a second phrase still blinking; the position and text are checked
        // separately below.
        EXPECT_EQ(blinking, static_cast<int>(phrase.size()));
        // Without a blinking phrase the column is 0, and substr would throw for the index that
        // column - 1 gives.
        if (c.blinkRow) {
            EXPECT_EQ(machine.rowText(c.blinkRow).substr(c.blinkColumn - 1, phrase.size()), phrase);
            // 0xC2 is the blink bit 0x80 with green on red, 0x42.
            EXPECT_EQ(machine.attrAt(c.blinkRow, c.blinkColumn), 0xC2);
        }
    }
}

// The blink stands on the phrase's words wherever the line's text puts
// them: a line edited in a copy of the table moves its blink with it.
TEST_F(TitleScreenTest, AnEditedFeatureLineKeepsItsBlinkOnItsWords) {
    // The edit is made in a copy, so the shared table stays as the other tests expect it.
    std::array<FeatureLine, 9> lines = FeatureList;
    lines[0].text = "Works out the Molecular Masses of molecules";
    // Enter at 2 seconds ends the run while the phrase blinks, so its attributes are still on the
    // screen to be checked.
    m.typeKey(kEnter, 2);  // during the first phrase
    RunTitleScreen(m, state, lines);
    // Line text starts in column 12 and "Works out the " takes 14 cells, so the phrase covers
    // columns 26 to 41.
    const int row = FeatureBaseRow + 1, column = 12 + 14;
    EXPECT_EQ(m.rowText(row).substr(column - 1, 16), "Molecular Masses");
    EXPECT_EQ(m.attrAt(row, column), 0xC2);
    EXPECT_EQ(m.attrAt(row, column + 15), 0xC2);
    // The cells on either side, columns 25 and 42, must keep the line's plain yellow on red, which
    // fixes both ends of the blink.
    EXPECT_EQ(m.attrAt(row, column - 1), 0x4E);
    EXPECT_EQ(m.attrAt(row, column + 16), 0x4E);
    EXPECT_EQ(BlinkingCells(), 16);

    // A phrase its line no longer holds is a mistake in the table.
    lines[0].text = "Works out molecular masses";
    // The search respects case: "molecular masses" does not match "Molecular Masses", and the
    // lookup throws instead of returning a column.
    EXPECT_THROW(PhraseColumn(lines[0], lines[0].phrases[0]), std::logic_error);
}

}  // namespace
}  // namespace portalix
