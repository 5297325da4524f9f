#include "startup/adapter_check.h"

#include "startup/waits.h"
#include "text/text_screen.h"

namespace portalix {
namespace {

// Issues interrupt 10h with the registers of `in`, all others zero, and
// gives back the registers as the BIOS left them.
Registers CallVideoBios(Machine& m, uint16_t ax, uint16_t bx) {
    const Registers in{.ax = ax, .bx = bx, .dx = 0};
    Registers out = in;
    m.int10(out);
    return out;
}

}  // namespace

AdapterClass DetectVideoAdapter(Machine& m) {
    // Enable video addressing: only a VGA BIOS knows this call.
    if (CallVideoBios(m, 0x1200, 0x0032).al() == 0x12) return AdapterClass::Vga;

    // Return EGA information: BL is the display-memory code; without an EGA
    // BIOS it keeps the 10h it went in with.
    switch (CallVideoBios(m, 0x1200, 0x0010).bl()) {
        case 0:
            return AdapterClass::Ega64;
        case 1:
            return AdapterClass::Ega128;
        case 2:
            return AdapterClass::Ega192;
        case 3:
            return AdapterClass::Ega256;
        default:
            break;
    }

    // Read current video mode: 7 is the monochrome text mode.
    if (CallVideoBios(m, 0x0F00, 0x0010).al() == 7) return AdapterClass::Monochrome;
    return AdapterClass::Cga;
}

void CheckAdapter(Machine& m) {
    const AdapterClass adapter = DetectVideoAdapter(m);
    if (adapter == AdapterClass::Vga || adapter == AdapterClass::Ega256) return;

    SetColours(m, 7, 0);
    WriteLine(m, "Sorry, a VGA or 256K EGA card is required.");
    float seconds = 9;
    int16_t key = 0;
    WaitOrKey(m, seconds, key);
    throw ProgramEnd{.exitCode = 0, .displayRefused = true};
}

}  // namespace portalix
