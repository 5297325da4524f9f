// A PC in memory for the tests: a chosen adapter, scripted keys and mouse
// events at virtual times, a virtual clock that advances a little at every
// reading and jumps ahead while the program idles, and a record of bells,
// tones, program starts and commands.  Files live in a real directory.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "platform/pc_hardware.h"
#include "platform/pc_machine.h"

namespace portalix {

// Thrown by SimMachine::startProgram in place of replacing the process.
struct ProgramStarted {
    std::string path;
    std::vector<std::string> args;
    bool directoryLockPassedOn = false;  // the lock of the files' directory went with it
};

// Thrown when the program waits for input that the script will never give.
struct SimulationStalled : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class SimMouse { None, Present, ResetFails };

class SimMachine : public PcMachine {
  public:
    struct Options {
        AdapterKind adapter = AdapterKind::Vga;
        PageSize page = {};  // a larger one as a wide terminal gives it
        std::string directory = ".";
        double startSeconds = 10 * 3600;  // time of day at start
        double clockStep = 0.0005;        // advance per clock reading
        SimMouse mouse = SimMouse::None;
        double stallAfter = 6 * 3600;  // virtual seconds of idling without events
    };
    struct Tone {
        int hertz, ticks;
        double at;  // when it starts sounding, as elapsed()
    };
    struct Command {
        std::optional<std::string> comspec;
        std::string command;
    };

    SimMachine() : SimMachine(Options{}) {}
    explicit SimMachine(Options options);

    // --- script (times in virtual seconds since the machine was built) -------
    void typeKey(const std::string& text, double at = 0);
    void typeKeys(const std::vector<std::string>& texts, double at = 0);
    void moveMouse(int x, int y, double at = 0);
    void clickMouse(int button, double at = 0);  // press and release
    void moveMouseToCell(int row, int column, double at = 0) {
        moveMouse((column - 1) * 8, (row - 1) * 8, at);
    }
    // Runs `change` (on the real file, say) and tells `news` of the file
    // followed by idleWatching, whatever its path: a wait on it ends then.
    void changeFile(FileNews news, double at, std::function<void()> change = {});

    // --- inspection ---------------------------------------------------------
    double elapsed() const { return clock_ - options_.startSeconds; }
    // Calls `look` when the virtual clock reaches `at`, while the program
    // waits: to read the screen as it stands then.
    void lookAt(double at, std::function<void()> look) { schedule(at, std::move(look)); }
    uint8_t charAt(int row, int column) const { return hw_.pageChar(row, column); }
    uint8_t attrAt(int row, int column) const { return hw_.pageAttr(row, column); }
    std::string rowText(int row) const;  // the character codes of a row (80 of them at 80x25)
    std::string rowAttrs(int row) const;
    // A row as a display draws it, in UTF-8: code page 437, and the codes
    // loaded into the character generator as the characters they depict;
    // with showsGlyphs off, as a terminal whose characters are not UTF-8
    // draws it (ASCII likenesses, the glyphs' plain stand-ins).
    std::string rowShown(int row) const;
    const std::optional<UserGlyph>& userGlyph(uint8_t code) const { return hw_.userGlyph(code); }
    PcHardware& hardware() { return hw_; }
    MouseDriver* mouse() { return mouse_.get(); }

    int bells = 0;
    std::vector<Tone> tones;
    std::vector<ProgramStarted> starts;
    std::vector<Command> commands;
    long retraceWaits = 0;  // retrace starts seen on the CRT status port
    long keyReads = 0;
    std::map<std::string, std::string> env;
    // The terminal's clipboard: whether it takes copies, and those made.
    bool takesClipboard = true;
    std::vector<std::string> clipboard;
    // Each change of mouse reporting the program asked for.
    std::vector<bool> mouseModes;
    // Whether the display shows loaded glyphs as drawn or their plain stand-ins.
    bool showsGlyphs = true;
    // Runs in place of a command; its result is the command's exit status.
    std::function<int(const Command&)> onCommand;

    // --- Machine --------------------------------------------------------------
    uint8_t in(uint16_t port) override;
    void int33(Registers& r) override;
    CursorState cursor() override { return cursor_; }
    void setCursor(const CursorState& c) override { cursor_ = c; }
    std::string readKey() override;
    TimeOfDay timeOfDay() override;
    void idle(double seconds) override;
    bool showsUserGlyphs() override { return showsGlyphs; }
    void bell() override { ++bells; }
    void tone(int hertz, int ticks) override;
    void queueTone(int hertz, int ticks) override;
    bool sounding() override { return elapsed() < soundsUntil_; }
    bool copyToClipboard(const std::string& utf8) override;
    void setMouseReporting(bool on) override;
    bool mouseReporting() override { return mouseModes.empty() || mouseModes.back(); }
    DosFiles& files() override { return files_; }
    FileNews idleWatching(const std::string& path, double seconds) override;
    std::optional<std::string> environment(const std::string& name) override;
    [[noreturn]] void startProgram(const std::string& path,
                                   const std::vector<std::string>& args) override;
    int runCommand(const std::optional<std::string>& comspec, const std::string& command) override;

  private:
    struct Event {
        double at;
        std::function<void()> apply;
    };
    void schedule(double at, std::function<void()> apply);
    void applyDue();
    void advance(double seconds);

    Options options_;
    DosFiles files_;
    std::unique_ptr<MouseDriver> mouse_;
    CursorState cursor_{1, 1, false};  // hidden while the program runs, as on the terminal
    double clock_;                     // seconds since midnight of the first day, not wrapped
    double idleSinceEvent_ = 0;
    std::vector<Event> events_;  // sorted by time
    std::vector<std::string> keyBuffer_;
    std::vector<FileNews> fileNews_;  // told and not yet taken
    unsigned long portReads_ = 0;
    bool lastRetrace_ = false;
    double soundsUntil_ = 0;  // when the tones queued end, as elapsed()
};

}  // namespace portalix
