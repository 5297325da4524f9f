// The product's machine: the PC of the program realised over the POSIX
// terminal it was started from.  The text page is drawn on the terminal as
// it changes, keys and mouse reports come from it, the clock is the local
// time of day, and other programs get the terminal while they run.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/day_clock.h"
#include "platform/file_watch.h"
#include "platform/frame_pacer.h"
#include "platform/key_decoder.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "platform/pc_hardware.h"
#include "platform/pc_machine.h"
#include "platform/terminal_caps.h"
#include "platform/terminal_frame.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_retrace.h"

namespace portalix {

// There is no terminal to run on; what() says why ("no terminal: ...").
struct NoTerminal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct TerminalOptions {
    // Ask the terminal where its cursor stands, for the program's cursor to
    // start there: a round trip to the terminal before anything is drawn.
    bool askCursor = true;
    // Hold writes paced by the retrace signal to the speed of a real VGA, so
    // that animations made of them take their time.  Off, the signal still
    // comes and goes but nobody waits for it.
    bool paceRetrace = true;
    // The page is a backdrop of blanks in this attribute with boxes on it:
    // a terminal need only have room for the boxes, and on a larger one the
    // backdrop goes on around the page.  Without it the whole page must be
    // in view, with black around it.  While what is needed is not in view
    // a notice shows instead, and keys and clicks are dropped.
    std::optional<uint8_t> backdrop = std::nullopt;
    // Without a backdrop, the page rows that must be in view (by default all
    // 25): a program that can spare its top row works on a terminal of 24.
    int firstNeededRow = 1;
    // The alternate screen, where the terminal has one.  Off, the program
    // draws on the only screen, and what it leaves there stays in view
    // after it has ended.
    bool alternateScreen = true;
    // The page's size (PageSize::Fitting bounds it): 80x25, or for a
    // program that lays itself out on the page it finds, as large as the
    // terminal (TerminalPage).  A later resize leaves the page as it is,
    // centred or cut as ever.
    PageSize page = {};
};

// The page as large as the controlling terminal is now, never smaller
// than 80x25 nor larger than the text memory holds; 80x25 without one, or
// on one without colours (the machine's adapter is then monochrome).
PageSize TerminalPage();

class TerminalMachine : public PcMachine {
  public:
    // Opens the controlling terminal and takes it.  Throws NoTerminal.
    static std::unique_ptr<TerminalMachine> open(const TerminalOptions& options = {});
    // Takes an open terminal `fd` (closed with the machine) that shows what
    // `caps` says.
    static std::unique_ptr<TerminalMachine> openOn(int fd, const TerminalCaps& caps,
                                                   const TerminalOptions& options = {});
    ~TerminalMachine() override;

    // Orderly end: the terminal as the user had it, then what the page
    // holds written below so that it stays readable.
    void finish();
    // Any other end: the terminal as the user had it, nothing more.
    void giveBack();
    // The end of a program whose screen means nothing once it has ended:
    // as giveBack, and where there is no alternate screen (the Linux
    // console) the rows drawn on are cleared and the cursor put on the
    // last row (or the top, as a full-screen program leaves the console)
    // first, so that what is printed next does not stand inside what was
    // drawn.
    enum class ClearedCursor { LastRow, Top };
    void giveBackCleared(ClearedCursor cursor = ClearedCursor::LastRow);
    // What the terminal lacks for the program's display, for a message
    // ("TERM=vt100 shows no colours"); empty when it lacks nothing.
    std::string shortcoming() const;

    uint8_t peek(uint16_t segment, uint16_t offset) override;
    uint8_t in(uint16_t port) override;
    void int10(Registers& r) override;
    // As the renderer draws them: depicted where the characters are UTF-8.
    bool showsUserGlyphs() override { return caps_.unicode; }
    void int33(Registers& r) override;
    CursorState cursor() override;
    void setCursor(const CursorState& c) override;
    std::string readKey() override;
    TimeOfDay timeOfDay() override;
    void idle(double seconds) override;
    void bell() override;
    void tone(int hertz, int ticks) override;
    void queueTone(int hertz, int ticks) override;
    bool sounding() override;
    bool copyToClipboard(const std::string& utf8) override;
    void setMouseReporting(bool on) override;
    bool mouseReporting() override { return mouseReporting_; }
    DosFiles& files() override;
    FileNews idleWatching(const std::string& path, double seconds) override;
    std::optional<std::string> environment(const std::string& name) override;
    [[noreturn]] void startProgram(const std::string& path,
                                   const std::vector<std::string>& args) override;
    int runCommand(const std::optional<std::string>& comspec, const std::string& command) override;

  private:
    TerminalMachine(int fd, const TerminalCaps& caps, const TerminalOptions& options);

    // Drawing.
    void finishOnTheOnlyScreen();  // finish() where there is no alternate screen
    bool displayChanged() const {
        return hw_.pageWrites() != drawnWrites_ || hw_.glyphLoads() != drawnGlyphLoads_ ||
               displayDirty_;
    }
    void service();                // the program works: draws a change held for a frame
    void settle();                 // the program waits: draws what changed, at the frame pace
    void flush(int64_t now);       // draws now
    bool noteChange(int64_t now);  // tells the pacer of a change; false when there is none
    void notePointer();            // the pointer moved, appeared or went
    std::optional<CellPosition> pointer() const;
    void readSize();
    void placePage();  // the geometry for the page as it now stands
    // Where a mouse report puts the driver's pointer.
    void movePointer(int terminalRow, int terminalColumn);

    // Input.  The terminal's own input queue is the keyboard buffer: only
    // what a question needs is read from it, so that keys typed ahead of
    // the program's questions stay there for whoever asks next (this
    // program, the one started in its place, the shell after it).
    enum class Reading {
        None,      // the program is not looking: signals only
        OneKey,    // up to the next key
        OneEvent,  // up to the next key or mouse report
        All,       // everything waiting (the mouse wants the latest state)
    };
    // Waits at most `seconds`; true if events came (or the watched file
    // was told of, while watching_).
    bool pollInput(double seconds, Reading reading);
    // Bytes read; `events` counts those taken on the way.
    size_t readInput(Reading reading, int& events);
    // Keys read and not used, and a sequence begun, as the terminal sent them.
    std::string unusedInput() const;
    void returnUnusedInput();
    // A terminal that hung up gives no more keys: waiting for one would
    // never end, so that is an error stop.
    void checkTerminal() const;
    struct TakenEvents {
        int keys = 0, all = 0;
    };
    enum class KeysFrom { Terminal, HandedOver };
    TakenEvents takeEvents(double now, KeysFrom from = KeysFrom::Terminal);
    bool handleSignals();  // true when waiting keys became readable
    // True when it ended on an event, false at the deadline.
    bool waitUntil(double deadline, Reading reading);
    void askCursorPosition();

    // Lending the terminal to another program.
    void lend();
    void takeBack();

    int fd_;
    TerminalCaps caps_;
    TerminalModes modes_;
    DosFiles files_;
    std::unique_ptr<MouseDriver> mouse_;
    bool mouseReporting_ = false;
    bool mouseHeldOff_ = false;  // turned off by the program: a reset leaves it off
    CursorState cursor_;
    KeyDecoder decoder_;
    struct BufferedKey {
        std::string text, bytes;
    };
    std::deque<BufferedKey> keys_;
    std::optional<CellPosition> cursorReport_;
    FrameRenderer renderer_;
    uint64_t drawnWrites_ = ~uint64_t{0};
    uint64_t drawnGlyphLoads_ = 0;
    CursorState drawnCursor_;
    std::optional<CellPosition> drawnPointer_;
    bool displayDirty_ = false;
    // The screen is entered with the first frame, so that the terminal
    // shows a complete screen in one write.
    bool screenToEnter_ = false;
    FramePacer pacer_;
    retrace::Clock retrace_;
    DayClock clock_;
    // The pointer is drawn only where the terminal has said the mouse is.
    bool pointerReported_ = false;
    std::optional<uint8_t> backdrop_;
    int firstNeededRow_ = 1;
    int rows_ = pc::kRows, columns_ = pc::kColumns;
    PageGeometry geometry_;
    bool hungUp_ = false;
    // Tones with no look at the keyboard or the mouse between them are one
    // sound (one call of a routine that plays a tune) and ring once.
    bool inToneSequence_ = false;
    // Tones queued for the console, each sent when the one before ends.
    struct QueuedTone {
        int hertz, ms;
        double at;
    };
    std::deque<QueuedTone> queuedTones_;
    double soundsUntil_ = 0;
    void soundDueTones(double now);
    double lastBell_ = -1e9;
    bool finished_ = false;
    // The file followed by idleWatching, and whether a wait looks at it.
    std::unique_ptr<FileWatch> watch_;
    bool watching_ = false;
    bool inputReturned_ = false;
};

}  // namespace portalix
