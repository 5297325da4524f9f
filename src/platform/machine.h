// The PC as the program sees it: memory with the BIOS data area and the text
// pages, the CRT status port, the video BIOS, the mouse driver, the keyboard
// buffer, the time-of-day clock, the speaker, files in the current directory,
// and starting other programs.  Everything outside src/platform/ reaches the
// outside world only through this interface; the terminal machine is the
// product, the simulated machine serves the tests.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dos_files.h"

namespace portalix {

// Register record for a software interrupt (int 10h, int 33h).
struct Registers {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, flags = 0, ds = 0, es = 0;
    uint8_t al() const { return ax & 0xFF; }
    uint8_t bl() const { return bx & 0xFF; }
};

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};

// Hardware cursor, 1-based (rows 1-25, columns 1-80 on the standard page).
struct CursorState {
    int row = 1, column = 1;
    bool visible = true;
};

// One character of a user font, as the video BIOS loads it into the
// character generator: its 8x16 bitmap (top row first, bit 7 the leftmost
// dot).  A display that draws characters rather than dots shows the
// character the bitmap depicts, or `plain` where it cannot show that one.
struct UserGlyph {
    std::array<uint8_t, 16> bitmap{};
    char32_t depicts = 0;  // one cell wide
    char plain = '?';      // printable ASCII
    bool operator==(const UserGlyph&) const = default;
};

// What became of a followed file while the program waited on it.
enum class FileNews {
    None,      // nothing: input came or the time ran out
    Changed,   // written to, cut short, touched
    Replaced,  // the name stands for another file now (moved over it, made anew)
    Gone,      // the name stands for no file any more
};

// Thrown to end the program in an orderly way (exit code 0 everywhere the
// program does it).
struct ProgramEnd {
    int exitCode = 0;
    bool displayRefused = false;  // the end of the refusal of an unsuitable display
    // What to do about it, for standard error once the screen is given
    // back; the screen's own words stay as they are.
    std::string advice = "";
};

// Well-known addresses.
namespace pc {
inline constexpr uint16_t kBiosDataSegment = 0x0040;
inline constexpr uint16_t kEquipmentWord = 0x0010;  // bits 4-5: initial video mode
inline constexpr uint16_t kColumnsWord = 0x004A;    // text columns of the current mode
inline constexpr uint16_t kRowsByte = 0x0084;       // text rows less one (EGA and later)
inline constexpr uint16_t kCrtPortWord = 0x0063;    // CRT controller base port
inline constexpr uint16_t kColourSegment = 0xB800;
inline constexpr uint16_t kMonoSegment = 0xB000;
inline constexpr uint16_t kMouseVectorOffset = 0x00CC;  // int 33h in the vector table
inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;
inline constexpr int kPageBytes = kRows * kColumns * 2;
// A larger text page, as the extended text modes of later adapters have:
// at most 255 columns (the BIOS keeps the rows in a byte, the columns the
// mode-query call returns in one), and no more cells than the 32 KB of
// colour text memory at B800:0000 holds.
inline constexpr int kMostColumns = 255;
inline constexpr int kTextMemoryBytes = 0x8000;
inline constexpr double kTicksPerSecond = 18.2;
}  // namespace pc

// The size of the text page in character cells: 80x25 unless the machine
// was made with a larger one.
struct PageSize {
    int rows = pc::kRows, columns = pc::kColumns;
    int cells() const { return rows * columns; }
    int bytes() const { return cells() * 2; }
    bool operator==(const PageSize&) const = default;
    // The page that fits a terminal of `rows` x `columns`: the terminal's
    // size, never smaller than 80x25, never more than the text memory holds.
    static PageSize Fitting(int rows, int columns) {
        const int c = std::clamp(columns, pc::kColumns, pc::kMostColumns);
        return {std::clamp(rows, pc::kRows, pc::kTextMemoryBytes / (2 * c)), c};
    }
};

// Set for a program started in place of this one (startProgram): it took
// over the run, the snapshot files of the user's screen with it.
inline constexpr const char* kStartedInPlaceVariable = "PORTALIX_STARTED_IN_PLACE";

class Machine {
  public:
    virtual ~Machine() = default;

    // --- memory and ports ---------------------------------------------------
    // Mapped: the interrupt vector table (0000:0000-03FF), the BIOS data area
    // (0040:0000-00FF) and the text page of the adapter (B800:0000 on colour
    // adapters, B000:0000 on monochrome ones; 4000 bytes at 80x25).  Other
    // reads give FFh, other writes are lost.
    virtual uint8_t peek(uint16_t segment, uint16_t offset) = 0;
    virtual void poke(uint16_t segment, uint16_t offset, uint8_t value) = 0;
    uint16_t peekWord(uint16_t segment, uint16_t offset) {
        return static_cast<uint16_t>(peek(segment, offset) |
                                     peek(segment, static_cast<uint16_t>(offset + 1)) << 8);
    }
    // The page's size as the BIOS data give it, as a program for any text
    // mode reads it: the columns word, and the rows byte where the BIOS
    // keeps one (an adapter before the EGA leaves it 0: 25 rows).
    PageSize pageSize() {
        const int columns = peekWord(pc::kBiosDataSegment, pc::kColumnsWord);
        const int rowsByte = peek(pc::kBiosDataSegment, pc::kRowsByte);
        return {rowsByte == 0 ? pc::kRows : rowsByte + 1,
                columns < pc::kColumns ? pc::kColumns : columns};
    }
    // Block moves within one segment (rep movsb / rep stosw), at memory
    // speed where the memory is at hand.
    virtual void copyWithin(uint16_t segment, uint16_t to, uint16_t from, uint16_t count) = 0;
    virtual void fillWords(uint16_t segment, uint16_t offset, uint16_t words, uint16_t value) = 0;
    // Input port; the CRT status port (3DAh / 3BAh) reports the retrace in bit 0.
    virtual uint8_t in(uint16_t port) = 0;

    // --- BIOS and driver interrupts -----------------------------------------
    virtual void int10(Registers& r) = 0;  // video BIOS
    // The character generator (int 10h AH=11h).  loadGlyphs is the user-font
    // load AX=1110h: the glyphs of codes firstCode, firstCode+1, ... change
    // at once wherever they stand on the page; codes past 255 are not
    // loaded.  The table the BIOS reads from ES:BP comes as the argument,
    // since the machine maps no memory for it.  resetGlyphs is AX=1114h,
    // the adapter's own 8x16 set for every code; int10 with AX=1104h or
    // 1114h (or the other ROM sets, 1101h/1102h/1111h/1112h) does the same.
    virtual void loadGlyphs(uint8_t firstCode, const std::vector<UserGlyph>& glyphs) = 0;
    virtual void resetGlyphs() = 0;
    // Whether loaded glyphs show as the characters they depict; false where
    // the display shows their `plain` stand-ins (a terminal whose characters
    // are not UTF-8), so that text written with them reads as plain text.
    virtual bool showsUserGlyphs() = 0;
    // Mouse driver; only meaningful when the vector at 0000:00CC is not null.
    virtual void int33(Registers& r) = 0;

    // --- text cursor ----------------------------------------------------------
    virtual CursorState cursor() = 0;
    virtual void setCursor(const CursorState& c) = 0;

    // --- keyboard, clock, waiting --------------------------------------------
    // One key from the keyboard buffer without waiting: "" when empty, one
    // character for an ordinary key, "\0" + scan code for an extended key.
    virtual std::string readKey() = 0;
    virtual TimeOfDay timeOfDay() = 0;
    // Gives the processor away until new input arrives or at most
    // `seconds` have passed.  Polling loops call it when there was nothing to do.
    virtual void idle(double seconds) = 0;

    // --- sound --------------------------------------------------------------
    virtual void bell() = 0;                      // BEL through direct console output
    virtual void tone(int hertz, int ticks) = 0;  // returns when the tone has sounded
    // The tone generator in the background, as BASIC's PLAY "MB" has it:
    // the tone is queued behind those still sounding and the call returns
    // at once, so that keys are taken while it sounds.
    virtual void queueTone(int hertz, int ticks) = 0;
    // Whether tones queued are still sounding.
    virtual bool sounding() = 0;

    // --- the terminal's own services ----------------------------------------
    // Puts `utf8` on the terminal's clipboard (OSC 52), where the terminal
    // is one known to take it: false, and nothing sent, where it is not.
    virtual bool copyToClipboard(const std::string& utf8) = 0;
    // Mouse reporting on or off; off, the terminal's own selection works.
    // It starts on with the mouse driver's first reset.
    virtual void setMouseReporting(bool on) = 0;
    virtual bool mouseReporting() = 0;

    // --- files, environment, programs ---------------------------------------
    virtual DosFiles& files() = 0;
    // As idle, and also back as soon as the file at `path` changes: what
    // became of it since the last such wait on that path (the first wait
    // knows it as it was when the wait began).  Where the system cannot
    // tell of changes, the file is looked at every half second meanwhile.
    // A wait of no time begins following the file and draws nothing (a
    // program may begin before it reads the file, while it draws).
    virtual FileNews idleWatching(const std::string& path, double seconds) = 0;
    virtual std::optional<std::string> environment(const std::string& name) = 0;
    // Replaces the running program by `path` (in the current directory) with
    // the given arguments; the program finds kStartedInPlaceVariable set to
    // "1" in its environment.  Never returns normally: a failure throws
    // PlatformError naming it.
    [[noreturn]] virtual void startProgram(const std::string& path,
                                           const std::vector<std::string>& args) = 0;
    // Runs `command` through the command interpreter `comspec` with the
    // switch /C and the command as separate arguments, and waits for it; the
    // terminal is handed to it meanwhile.  Without `comspec` the system's own
    // shell runs the command from the current directory.  Throws
    // PlatformError when the interpreter cannot be started; returns its exit
    // status.
    virtual int runCommand(const std::optional<std::string>& comspec,
                           const std::string& command) = 0;
};

}  // namespace portalix
