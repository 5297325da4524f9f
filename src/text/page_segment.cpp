/*
 * Reduces three different BIOS data readings to one yes or no, which Segment turns into the page's
 * segment.
 */
#include "text/page_segment.h"

namespace portalix {

namespace {

constexpr uint16_t kVideoModeByte = 0x0049;
constexpr uint8_t kMonochromeMode = 7;
constexpr uint8_t kMonochromeCrtPortLow = 0xB4;  // port 3B4h

uint16_t Segment(bool monochrome) {
    return monochrome ? pc::kMonoSegment : pc::kColourSegment;
}

}  // namespace

uint16_t SegmentByVideoMode(Machine& m) {
    return Segment(m.peek(pc::kBiosDataSegment, kVideoModeByte) == kMonochromeMode);
}

bool MonochromeEquipment(Machine& m) {
    // Both bits must be set: 20h alone means a colour display, so a test for nonzero would be
    // wrong.
    return (m.peekWord(pc::kBiosDataSegment, pc::kEquipmentWord) & 0x30) == 0x30;
}

uint16_t SegmentByEquipment(Machine& m) {
    return Segment(MonochromeEquipment(m));
}

uint16_t SegmentByCrtPort(Machine& m) {
    return Segment(m.peek(pc::kBiosDataSegment, pc::kCrtPortWord) == kMonochromeCrtPortLow);
}

}  // namespace portalix
