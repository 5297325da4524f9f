// The main flow from the adapter check through the title screen.
#include <string>

#include "startup/credit.h"
#include "startup/main_flow.h"
#include "startup/waits.h"
#include "test_support.h"

namespace portalix {
namespace {

class MainFlowTitle : public testing::Test {
  protected:
    SimMachine& Machine(AdapterKind adapter = AdapterKind::Vga) {
        SimMachine::Options options;
        options.directory = dir.path();
        options.adapter = adapter;
        machine.emplace(options);
        return *machine;
    }
    int Run() {
        ResetProgramState();
        return RunPortalix(*machine);
    }
    test::TempDir dir;
    std::optional<SimMachine> machine;
};

TEST_F(MainFlowTitle, RefusedAdaptersShowTheSorryLineAndEnd) {
    for (AdapterKind kind : {AdapterKind::Monochrome, AdapterKind::Cga, AdapterKind::Ega64,
                             AdapterKind::Ega128, AdapterKind::Ega192}) {
        SimMachine& m = Machine(kind);
        m.typeKey("x", 3);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(m.rowText(1).substr(0, 42), "Sorry, a VGA or 256K EGA card is required.");
        EXPECT_NEAR(m.elapsed(), 3, 0.2);
    }
}

TEST_F(MainFlowTitle, SuitableAdaptersGetTheTitleScreen) {
    struct Case {
        AdapterKind adapter;
        const char* key;
        int16_t result;
    } cases[] = {
        {AdapterKind::Vga, nullptr, keys::kTimeout},
        {AdapterKind::Ega256, "\r", keys::kEnter},
        {AdapterKind::Vga, "\x1b", keys::kEsc},
        {AdapterKind::Vga, "z", keys::kOther},
    };
    for (const auto& c : cases) {
        SimMachine& m = Machine(c.adapter);
        if (c.key) m.typeKey(c.key, 30);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(KeyCode, c.result);
        EXPECT_NE(m.rowText(12).find("[Z Y N T H A R]"), std::string::npos);
        EXPECT_NE(m.rowText(6).find(ReleaseLine), std::string::npos);
        EXPECT_NEAR(m.elapsed(), c.key ? 30 : 82, 0.3);
    }
}

TEST_F(MainFlowTitle, CtrlLInTheFinalWaitShowsTheCredit) {
    SimMachine& m = Machine();
    m.typeKey("\x0c", 30);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(m.rowText(13).substr(0, CreditDateAndPlace.size()), CreditDateAndPlace);
    EXPECT_EQ(m.attrAt(1, 1), 0x4E);
    EXPECT_NEAR(m.elapsed(), 40, 0.3);
}

}  // namespace
}  // namespace portalix
