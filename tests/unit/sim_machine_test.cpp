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

// A larger page is an extended text mode: the BIOS data and the mode query
// give its size, its cells are mapped from B800:0000, and what the colour
// text memory cannot hold is not made.  Adapters without such modes stay
// at 80x25.
TEST(SimMachine, ALargerPageIsATextModeTheBiosDataDescribe) {
    struct Case {
        AdapterKind kind;
        PageSize asked, made;
    } cases[] = {
        {AdapterKind::Vga, {}, {25, 80}},
        {AdapterKind::Vga, {50, 200}, {50, 200}},
        {AdapterKind::Vga, {60, 300}, {60, 255}},
        {AdapterKind::Vga, {100, 200}, {81, 200}},  // 32,400 of the 32,768 bytes
        {AdapterKind::Vga, {10, 40}, {25, 80}},
        {AdapterKind::Ega256, {43, 132}, {43, 132}},
        {AdapterKind::Cga, {50, 200}, {25, 80}},
        {AdapterKind::Monochrome, {50, 200}, {25, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asked.columns << "x" << c.asked.rows);
        SimMachine m({.adapter = c.kind, .page = c.asked});
        EXPECT_EQ(m.pageSize(), c.made);
        EXPECT_EQ(m.peekWord(0x40, 0x4A), c.made.columns);
        const bool egaOrVga = c.kind == AdapterKind::Vga || c.kind == AdapterKind::Ega256;
        EXPECT_EQ(m.peek(0x40, 0x84), egaOrVga ? c.made.rows - 1 : 0);
        Registers mode{.ax = 0x0F00};
        m.int10(mode);
        EXPECT_EQ(mode.ax >> 8, c.made.columns);
        const uint16_t segment = m.hardware().pageSegment();
        const auto last = static_cast<uint16_t>(c.made.bytes() - 2);
        m.poke(segment, last, 'Z');
        m.poke(segment, static_cast<uint16_t>(last + 2), 'Y');
        EXPECT_EQ(m.charAt(c.made.rows, c.made.columns), 'Z');
        EXPECT_EQ(m.peek(segment, static_cast<uint16_t>(last + 2)), 0xFF);
        EXPECT_EQ(m.rowText(c.made.rows).size(), static_cast<size_t>(c.made.columns));
    }
}

// The mouse driver's reset puts the pointer in the middle of the page and
// takes the whole of it as its range, 8 units a cell.
TEST(SimMachine, TheMouseRangesOverALargerPage) {
    for (PageSize page : {PageSize{}, PageSize{50, 200}}) {
        SimMachine m({.page = page, .mouse = SimMouse::Present});
        Registers reset{.ax = 0};
        m.int33(reset);
        Registers at{.ax = 3};
        m.int33(at);
        EXPECT_EQ(at.cx, page.columns * 4);   // 320 on the 80x25 screen
        EXPECT_EQ(at.dx, page.rows / 2 * 8);  // 96
        m.moveMouse(5000, 5000);
        m.idle(0.01);
        m.int33(at = {.ax = 3});
        EXPECT_EQ(at.cx, (page.columns - 1) * 8);
        EXPECT_EQ(at.dx, (page.rows - 1) * 8);
    }
}

}  // namespace
}  // namespace portalix
