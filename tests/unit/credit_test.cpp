/*
 * Checks the credit screen on a simulated machine and the XOR scrambling that hides its text. The
 * expected line is unscrambled at run time from the stored bytes, because spelling it out here
 * would put it in the very binary that is searched for it. The screen tests reset the shared
 * text-screen state, queue a key on the simulated clock and then measure how long the credit stays
 * up.
 */
#include "startup/credit.h"

#include <algorithm>

#include "startup/main_flow.h"
#include "startup/title_screen.h"
#include "startup/waits.h"
#include "test_support.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

std::string PlainCredit() {
    std::string text(ScrambledCredit.begin(), ScrambledCredit.end());
    ScrambleText(text, CreditKey);
    return text;
}

// A file that can't be opened gives an empty string, not an error, so callers must rule that out
// first.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ScrambleText, IsItsOwnInverseAndReusesAShortKey) {
    std::string text = "abcdef";
    ScrambleText(text, "AB");
    // Each byte is XORed with the key letter at its place, the key starting over when it runs out,
    // and with 0x80. So 'c', the third letter, meets 'A' again: 0x63 ^ 0x41 ^ 0x80 = 0xA2.
    EXPECT_EQ(text, std::string({'a' ^ 'A' ^ '\x80', 'b' ^ 'B' ^ '\x80', 'c' ^ 'A' ^ '\x80',
                                 'd' ^ 'B' ^ '\x80', 'e' ^ 'A' ^ '\x80', 'f' ^ 'B' ^ '\x80'}));
    ScrambleText(text, "AB");
    EXPECT_EQ(text, "abcdef");

    std::string unchanged = "abc";
    ScrambleText(unchanged, "");
    EXPECT_EQ(unchanged, "abc");
    std::string empty;
    ScrambleText(empty, "KEY");
    EXPECT_EQ(empty, "");
}

TEST(ShowCredit, StoredCreditIsReadableOnlyAfterUnscrambling) {
    const std::string plain = PlainCredit();
    ASSERT_EQ(plain.size(), 58u);
    EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](char c) { return c >= 32 && c < 127; }));
    EXPECT_EQ(CreditKey.size(), 5u);
    EXPECT_TRUE(std::all_of(CreditKey.begin(), CreditKey.end(),
                            [](char c) { return c >= 'A' && c <= 'Z'; }));
    EXPECT_EQ(CreditDateAndPlace.size(), 46u);
    EXPECT_EQ(CreditDateAndPlace[0], ' ');

    // Neither the source nor a program built from it shows the plain text.
    const std::string source = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) +
                               "/../../src/startup/credit.cpp";
    const std::string sourceText = FileBytes(source);
    // Without this check a wrong path would pass, since nothing is found in an empty string.
    ASSERT_FALSE(sourceText.empty());
    EXPECT_EQ(sourceText.find(plain), std::string::npos);
    const std::string binary = FileBytes("/proc/self/exe");
    ASSERT_FALSE(binary.empty());
    EXPECT_EQ(binary.find(plain), std::string::npos);
}

TEST(ShowCredit, ShowsTheCreditOverTheTitleScreen) {
    ResetTextScreen();
    ProgramState state;
    BuildReleaseLine(state);
    SimMachine m;
    m.typeKey("\x0c", 30);
    RunTitleScreen(m, state);
    ASSERT_EQ(state.KeyCode, kCtrlLResult);
    // The title screen has already used up clock time waiting for its key, so the credit's own
    // wait is measured from here.
    const double shownAt = m.elapsed();
    ShowCredit(m, state);
    EXPECT_NEAR(m.elapsed() - shownAt, 10, 0.2);

    const std::string credit = PlainCredit();
    const std::string blank(80, ' ');
    for (int row = 1; row <= 24; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(m.rowAttrs(row), std::string(80, '\x4E'));
        if (row == 12)
            EXPECT_EQ(m.rowText(row), " " + credit + std::string(80 - 59, ' '));
        else if (row == 13)
            EXPECT_EQ(m.rowText(row), CreditDateAndPlace + std::string(80 - 46, ' '));
        else
            EXPECT_EQ(m.rowText(row), blank);
    }
    EXPECT_EQ(m.rowAttrs(25), std::string(80, '\x17'));
    EXPECT_EQ(m.rowText(25), blank);
    EXPECT_EQ(CursorRow(m), 13);
    // The cursor rests just behind the 46 characters printed from column 1 of row 13.
    EXPECT_EQ(CursorColumn(m), 47);
}

TEST(ShowCredit, AKeyEndsTheWait) {
    ResetTextScreen();
    SimMachine m;
    m.typeKey("q", 4);
    ProgramState state;
    ShowCredit(m, state);
    EXPECT_NEAR(m.elapsed(), 4, 0.2);
    EXPECT_EQ(state.KeyCode, kOtherKeyResult);
}

}  // namespace
}  // namespace portalix
