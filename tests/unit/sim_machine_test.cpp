/*
 * Checks two things other tests build on: scripted keys arriving in virtual time, and the video
 * BIOS answers for each kind of adapter.
 */
#include "test_support.h"

namespace portalix {
namespace {

TEST(SimMachine, ScriptedKeysArriveAtTheirVirtualTime) {
    SimMachine m;
    m.typeKey("\r", 2.0);
    EXPECT_EQ(m.readKey(), "");
    // The wait ends when the key arrives, so the clock shows 2 s and not 10.
    m.idle(10);
    EXPECT_NEAR(m.elapsed(), 2.0, 1e-9);
    EXPECT_EQ(m.readKey(), "\r");
}

TEST(SimMachine, AdaptersAnswerTheVideoBiosAsTheirClass) {
    struct Case {
        AdapterKind kind;
        uint8_t al1, bl2, al3;
    } cases[] = {
        {AdapterKind::Vga, 0x12, 3, 3},           {AdapterKind::Ega64, 0x00, 0, 3},
        {AdapterKind::Ega256, 0x00, 3, 3},        {AdapterKind::Cga, 0x00, 0x10, 3},
        {AdapterKind::Monochrome, 0x00, 0x10, 7},
    };
    for (const auto& c : cases) {
        SimMachine::Options o;
        o.adapter = c.kind;
        SimMachine m(o);
        // Only the VGA confirms this call with 12h in AL. Where the next call is unknown, BL keeps
        // the 10h it was given.
        Registers r1{.ax = 0x1200, .bx = 0x0032};
        m.int10(r1);
        Registers r2{.ax = 0x1200, .bx = 0x0010};
        m.int10(r2);
        Registers r3{.ax = 0x0F00, .bx = 0x0010};
        m.int10(r3);
        EXPECT_EQ(r1.al(), c.al1);
        EXPECT_EQ(r2.bl(), c.bl2);
        EXPECT_EQ(r3.al(), c.al3);
    }
}

}  // namespace
}  // namespace portalix
