// Where the text page is: segment B000h on a monochrome adapter, B800h on
// a colour one.  Three routines each decide it by their own test, kept
// apart on purpose: the console output by the video mode, the direct
// writer by the equipment word, the screen snapshot by the CRT controller's
// port.  On every real machine the three agree; a machine set up half
// monochrome (one of the three bytes changed by hand) can make them differ,
// and each routine then keeps to its own test, as they always have.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace portalix {

// Video mode 7 (the BIOS byte at 0040:0049): the console output's test.
uint16_t SegmentByVideoMode(Machine& m);
// Equipment word bits 4-5 both set (0040:0010): the direct writer's test.
bool MonochromeEquipment(Machine& m);
uint16_t SegmentByEquipment(Machine& m);
// The CRT controller's port B4h (low byte of 0040:0063): the snapshot's
// test, VideoSegment.
uint16_t SegmentByCrtPort(Machine& m);

}  // namespace portalix
