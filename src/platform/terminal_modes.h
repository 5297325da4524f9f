// The controlling terminal's modes: raw input with signals kept, the
// alternate screen, the hidden cursor and mouse reporting, given back on
// every way out, including signals that end or stop the program.  One
// instance at a time owns the terminal; the signal handlers reach it
// through state they can use safely.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace portalix {

class TerminalModes {
  public:
    // Takes the open terminal `fd` (not closed here); saves its modes and
    // installs the signal handlers.  Nothing is sent yet.
    // `alternateScreen`, `cursorVisibility`: what the terminal has.
    explicit TerminalModes(int fd, bool alternateScreen = true, bool cursorVisibility = true);
    ~TerminalModes();
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

    int fd() const { return fd_; }
    // Whether the user's own modes turn a line feed into CR LF.
    bool userModesAddCarriageReturn() const {
        return (saved_.c_oflag & OPOST) && (saved_.c_oflag & ONLCR);
    }

    // Raw input only, for questions asked before the screen is taken.
    void rawInput();
    // Raw input; the screen follows with enterScreen().
    void take();
    // The alternate screen, hidden cursor and mouse reporting if on: the
    // bytes that switch them, for the caller to send at once, ahead of its
    // first picture so that both come in one write.  Until then nothing
    // is sent on the way out but the modes.
    [[nodiscard]] std::string enterScreen();
    // The user's modes again, mouse reporting off, cursor shown; the
    // alternate screen is left unless another program is to draw on it.
    void handBack(bool leaveScreen);
    bool taken() const;

    // Mouse reporting, on again whenever the screen is entered.  Returns
    // the bytes that switch it now, when the screen is entered already, for
    // the caller to send.
    [[nodiscard]] std::string setMouse(bool on);

    // While another program runs in the foreground, Ctrl+C and Ctrl+\ are
    // its business: this program ignores them meanwhile.
    void ignoreInterrupts(bool ignore);

    // Writes all bytes; false once the terminal has failed (a hang-up), after
    // which nothing more is tried.
    bool write(std::string_view bytes);

    // Readable when a signal wants attention (resize, resume).
    int wakeFd() const;
    struct Signals {
        bool resized = false, resumed = false;
    };
    Signals takeSignals();

  private:
    void publishSequences();
    std::string enterSequence() const;
    std::string leaveSequence(bool leaveScreen) const;

    int fd_;
    bool alternateScreen_, cursorVisibility_;
    termios saved_{}, raw_{};
    bool mouse_ = false;
    bool failed_ = false;
};

}  // namespace portalix
