#include "startup/title_screen.h"

#include "startup/feature_list.h"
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

class TitleScreenTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetTextScreen();
        BuildReleaseLine();
        KeyCode = 99;
    }
    // The cells of the screen holding a blinking attribute.
    int BlinkingCells() {
        int n = 0;
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column)
                if (m.attrAt(row, column) & 0x80) ++n;
        return n;
    }
    SimMachine m;
};

TEST_F(TitleScreenTest, ReleaseLineFitsTheBand) {
    EXPECT_FALSE(ReleaseLine.empty());
    EXPECT_LT(ReleaseLine.size(), 80u);
}

TEST_F(TitleScreenTest, WithoutAKeyTheWalkRunsItsFullCourse) {
    RunTitleScreen(m);
    EXPECT_EQ(KeyCode, kTimeoutResult);
    EXPECT_NEAR(m.elapsed(), 82, 0.2);
    EXPECT_EQ(BlinkingCells(), 0);

    // Background, title window with its name, bands, feature lines, prompt.
    for (int column = 1; column <= 80; ++column) EXPECT_EQ(m.attrAt(25, column), 0x17);
    EXPECT_EQ(m.rowText(10), std::string(80, ' '));
    EXPECT_EQ(m.attrAt(11, 8), 0x17);
    EXPECT_EQ(m.charAt(12, 9), 214);
    EXPECT_EQ(m.charAt(12, 71), 183);
    EXPECT_EQ(m.charAt(24, 9), 211);
    EXPECT_EQ(m.charAt(24, 71), 189);
    EXPECT_NE(m.rowText(12).find("[Z Y N T H A R]"), std::string::npos);
    EXPECT_EQ(m.rowText(3).find_first_not_of(' '), 30u);
    EXPECT_EQ(m.rowText(3).substr(30, 21), "Q U A N T I V O R E X");
    EXPECT_NE(m.rowText(6).find(ReleaseLine), std::string::npos);
    EXPECT_EQ(m.rowAttrs(9), std::string(80, '\x01'));
    for (int i = 0; i < 8; ++i) {
        const FeatureRecord& r = FeatureList[static_cast<size_t>(i)];
        const int row = FeatureBaseRow + r.rowOffset;
        EXPECT_EQ(m.rowText(row).substr(11, r.text.size()), r.text);
        EXPECT_EQ(m.rowAttrs(row).substr(11, r.text.size()), std::string(r.text.size(), '\x4E'));
    }
    const std::string prompt = "<press ENTER to continue, ESC to exit>";
    EXPECT_EQ(m.rowText(24).substr(28, prompt.size()), prompt);
    EXPECT_EQ(m.attrAt(24, 29), 0x40);
    EXPECT_EQ(m.attrAt(18, 10), 0x40);
}

struct KeyCase {
    std::string key;
    double at;
    int16_t result;
    double endsAt;
    int blinkRow, blinkColumn;  // 0: nothing blinks
    const char* phrase;
};

TEST_F(TitleScreenTest, KeysInTheWaits) {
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
        SCOPED_TRACE(testing::Message() << "key " << int{c.key.back()} << " at " << c.at);
        ResetTextScreen();
        SimMachine::Options o;
        SimMachine machine(o);
        machine.typeKey(c.key, c.at);
        RunTitleScreen(machine);
        EXPECT_EQ(KeyCode, c.result);
        EXPECT_NEAR(machine.elapsed(), c.endsAt, 0.2);
        const std::string phrase = c.phrase;
        int blinking = 0;
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column)
                if (machine.attrAt(row, column) & 0x80) ++blinking;
        EXPECT_EQ(blinking, static_cast<int>(phrase.size()));
        if (c.blinkRow) {
            EXPECT_EQ(machine.rowText(c.blinkRow).substr(c.blinkColumn - 1, phrase.size()), phrase);
            EXPECT_EQ(machine.attrAt(c.blinkRow, c.blinkColumn), 0xC2);
        }
    }
}

}  // namespace
}  // namespace portalix
