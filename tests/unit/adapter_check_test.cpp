/*
 * Runs the video adapter detection and the start-up check that refuses unsuitable adapters, each
 * against a simulated machine. One table of adapter kinds drives both loops: detection is judged
 * by the class it returns and the registers each video BIOS call went in with, the check by
 * whether it throws, what it leaves on screen and how much simulated time passes.
 */
#include "startup/adapter_check.h"

#include "startup/main_flow.h"
#include "test_support.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

// Keeps the registers every video BIOS call went in with.
class BiosLogMachine : public SimMachine {
  public:
    using SimMachine::SimMachine;
    std::vector<Registers> calls;
    void int10(Registers& r) override {
        // Copied before the base class handles the call, because r is a reference and the answer
        // comes back in the same registers.
        calls.push_back(r);
        SimMachine::int10(r);
    }
};

SimMachine::Options With(AdapterKind kind) {
    SimMachine::Options o;
    o.adapter = kind;
    return o;
}

struct Case {
    AdapterKind kind;
    AdapterClass expected;
    // Length of the prefix of expected[] that must be logged: 1 for Vga, 2 for the Ega kinds, 3
    // for Monochrome and Cga.
    size_t calls;
};
const Case kCases[] = {
    {AdapterKind::Vga, AdapterClass::Vga, 1},
    {AdapterKind::Ega64, AdapterClass::Ega64, 2},
    {AdapterKind::Ega128, AdapterClass::Ega128, 2},
    {AdapterKind::Ega192, AdapterClass::Ega192, 2},
    {AdapterKind::Ega256, AdapterClass::Ega256, 2},
    {AdapterKind::Monochrome, AdapterClass::Monochrome, 3},
    {AdapterKind::Cga, AdapterClass::Cga, 3},
};

TEST(DetectVideoAdapter, ClassifiesWithTheThreeCallsInTurn) {
    const Registers expected[] = {
        {.ax = 0x1200, .bx = 0x0032}, {.ax = 0x1200, .bx = 0x0010}, {.ax = 0x0F00, .bx = 0x0010}};
    for (const auto& c : kCases) {
        BiosLogMachine m(With(c.kind));
        m.setCursor({4, 4, false});
        const auto before = m.hardware().page();
        EXPECT_EQ(DetectVideoAdapter(m), c.expected);
        // Must be an ASSERT: the loop below indexes m.calls up to c.calls and would run past a
        // shorter log.
        ASSERT_EQ(m.calls.size(), c.calls) << static_cast<int>(c.kind);
        for (size_t i = 0; i < c.calls; ++i) {
            const Registers& r = m.calls[i];
            const Registers& e = expected[i];
            EXPECT_EQ(r.ax, e.ax);
            EXPECT_EQ(r.bx, e.bx);
            // The OR is 0 only if every one of these registers is 0.
            EXPECT_EQ(r.cx | r.dx | r.bp | r.si | r.di | r.flags, 0);
        }
        EXPECT_EQ(m.hardware().page(), before);
        EXPECT_EQ(m.cursor().row, 4);
    }
}

TEST(CheckAdapter, PassesOnlyVgaAndTheBigEga) {
    for (const auto& c : kCases) {
        ResetTextScreen();
        SimMachine m(With(c.kind));
        const bool passes = c.expected == AdapterClass::Vga || c.expected == AdapterClass::Ega256;
        bool ended = false;
        try {
            CheckAdapter(m);
        } catch (const ProgramEnd& e) {
            ended = true;
            EXPECT_EQ(e.exitCode, 0);
        }
        EXPECT_EQ(ended, !passes) << static_cast<int>(c.kind);
        const std::string sorry = "Sorry, a VGA or 256K EGA card is required.";
        // Comparing two truth values checks both ways: the text must be there on refusal and
        // absent on a pass.
        EXPECT_EQ(m.rowText(1).substr(0, sorry.size()) == sorry, !passes);
        if (!passes) {
            // No key is typed here, so the refusal runs its full wait of about 9 simulated
            // seconds.
            EXPECT_NEAR(m.elapsed(), 9, 0.1);
            EXPECT_EQ(m.rowAttrs(1).substr(0, sorry.size()), std::string(sorry.size(), '\x07'));
            EXPECT_EQ(m.cursor().row, 2);
        } else {
            EXPECT_LT(m.elapsed(), 0.1);
        }
    }
}

TEST(CheckAdapter, AKeyCutsTheRefusalShort) {
    ResetTextScreen();
    SimMachine m(With(AdapterKind::Cga));
    // The key arrives at 2.5 s, well inside the 9 s wait, so the end must come then.
    m.typeKey("x", 2.5);
    EXPECT_THROW(CheckAdapter(m), ProgramEnd);
    EXPECT_NEAR(m.elapsed(), 2.5, 0.1);
}

}  // namespace
}  // namespace portalix
