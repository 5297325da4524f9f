#include "platform/terminal_modes.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/ending_signals.h"
#include "platform/terminal_sequences.h"

namespace portalix {
namespace {

// Each private mode in a sequence of its own: some terminals read only the
// first mode of a list.
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
constexpr char kAlternateOn[] = "\x1b[?1049h";
constexpr char kAlternateOff[] = "\x1b[?1049l";

// What the signal handlers need, kept where they can reach it without
// locks or allocation.
struct SignalShared {
    int fd = -1;
    termios saved{}, raw{};
    char enter[128] = {};
    size_t enterLength = 0;
    char leave[128] = {};
    size_t leaveLength = 0;
    volatile sig_atomic_t rawOn = 0;       // raw termios in force
    volatile sig_atomic_t screenOn = 0;    // alternate screen entered
    volatile sig_atomic_t handedOver = 0;  // another program has the terminal
    volatile sig_atomic_t alternate = 1;   // the terminal has an alternate screen
    volatile sig_atomic_t resized = 0, resumed = 0;
    int wake[2] = {-1, -1};
};
SignalShared shared;

struct sigaction previous[NSIG];
// A signal ignored when the terminal was taken (nohup's SIGHUP, a
// background job's SIGINT) stays ignored: whoever started the program
// wanted it so.
bool caught[NSIG];

void WriteAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void WakeUp() {
    char c = 1;
    [[maybe_unused]] ssize_t ignored = ::write(shared.wake[1], &c, 1);
}

// Async-signal-safe: gives the terminal back as the user had it.
void RestoreNow() {
    if (shared.screenOn) WriteAll(shared.fd, shared.leave, shared.leaveLength);
    if (shared.rawOn) tcsetattr(shared.fd, TCSANOW, &shared.saved);
    shared.screenOn = 0;
    shared.rawOn = 0;
}

void DieBy(int sig) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
}

void OnEndingSignal(int sig) {
    RestoreNow();
    DieBy(sig);
}

void OnStop(int);

void InstallStopHandler() {
    struct sigaction sa {};
    sa.sa_handler = OnStop;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &sa, nullptr);
}

void OnStop(int) {
    int savedErrno = errno;
    const bool ours = !shared.handedOver;
    const bool hadRaw = shared.rawOn, hadScreen = shared.screenOn;
    // Another program drawing on our screen stops with us: the shell that
    // takes over meanwhile must find the user's own screen.
    const bool lentScreen = !ours && hadScreen && shared.alternate;
    if (ours) RestoreNow();
    if (lentScreen) WriteAll(shared.fd, kAlternateOff, sizeof kAlternateOff - 1);
    DieBy(SIGTSTP);  // stops here until continued
    InstallStopHandler();
    if (lentScreen) WriteAll(shared.fd, kAlternateOn, sizeof kAlternateOn - 1);
    if (ours) {
        if (hadRaw) {
            tcsetattr(shared.fd, TCSANOW, &shared.raw);
            shared.rawOn = 1;
        }
        if (hadScreen) {
            WriteAll(shared.fd, shared.enter, shared.enterLength);
            shared.screenOn = 1;
        }
        shared.resumed = 1;
        WakeUp();
    }
    errno = savedErrno;
}

// Continued after a stop that was not ours (SIGSTOP): the shell may have
// put its own modes on the terminal meanwhile.
void OnContinue(int) {
    int savedErrno = errno;
    if (!shared.handedOver && shared.rawOn) tcsetattr(shared.fd, TCSANOW, &shared.raw);
    shared.resumed = 1;
    WakeUp();
    errno = savedErrno;
}

void OnResize(int) {
    int savedErrno = errno;
    shared.resized = 1;
    WakeUp();
    errno = savedErrno;
}

void Install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = flags;
    sigaction(sig, &sa, &previous[sig]);
    caught[sig] = true;
}

void InstallEnding(int sig) {
    caught[sig] = false;
    if (sigaction(sig, nullptr, &previous[sig]) != 0 || previous[sig].sa_handler == SIG_IGN) return;
    Install(sig, OnEndingSignal, 0);
}

template <size_t N>
void CopySequence(char (&to)[N], size_t& length, const std::string& from) {
    length = std::min(from.size(), N);
    std::memcpy(to, from.data(), length);
}

// Blocks every signal while the shared state changes under the handlers.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &old_);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

  private:
    sigset_t old_;
};

}  // namespace

TerminalModes::TerminalModes(int fd, bool alternateScreen, bool cursorVisibility)
    : fd_(fd), alternateScreen_(alternateScreen), cursorVisibility_(cursorVisibility) {
    tcgetattr(fd_, &saved_);
    raw_ = saved_;
    raw_.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw_.c_oflag &= ~OPOST;
    raw_.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);  // ISIG stays: Ctrl+C ends the program
    raw_.c_cflag = (raw_.c_cflag & ~(CSIZE | PARENB)) | CS8;
    raw_.c_cc[VMIN] = 0;  // reads never wait; poll() does the waiting
    raw_.c_cc[VTIME] = 0;

    SignalsHeld held;
    shared.fd = fd_;
    shared.saved = saved_;
    shared.raw = raw_;
    shared.alternate = alternateScreen_;
    if (shared.wake[0] < 0 && pipe2(shared.wake, O_CLOEXEC | O_NONBLOCK) != 0)
        shared.wake[0] = shared.wake[1] = -1;
    publishSequences();
    for (int sig : EndingSignals()) InstallEnding(sig);
    Install(SIGTSTP, OnStop, SA_RESTART);
    Install(SIGWINCH, OnResize, SA_RESTART);
    Install(SIGCONT, OnContinue, SA_RESTART);
}

TerminalModes::~TerminalModes() {
    handBack(true);
    SignalsHeld held;
    for (int sig : EndingSignals())
        if (caught[sig]) sigaction(sig, &previous[sig], nullptr);
    sigaction(SIGTSTP, &previous[SIGTSTP], nullptr);
    sigaction(SIGWINCH, &previous[SIGWINCH], nullptr);
    sigaction(SIGCONT, &previous[SIGCONT], nullptr);
    shared.fd = -1;
}

// Only what the terminal has: a terminal without the alternate screen or
// a switchable cursor is not sent the sequences for them.
std::string TerminalModes::enterSequence() const {
    return std::string(alternateScreen_ ? kAlternateOn : "") +
           (cursorVisibility_ ? seq::kHideCursor : "") + (mouse_ ? kMouseOn : "");
}

std::string TerminalModes::leaveSequence(bool leaveScreen) const {
    return std::string(mouse_ ? kMouseOff : "") + seq::kPlainAttributes +
           (cursorVisibility_ ? seq::kShowCursor : "") +
           (leaveScreen && alternateScreen_ ? kAlternateOff : "");
}

void TerminalModes::publishSequences() {
    std::string enter = enterSequence();
    std::string leave = leaveSequence(true);
    SignalsHeld held;
    CopySequence(shared.enter, shared.enterLength, enter);
    CopySequence(shared.leave, shared.leaveLength, leave);
}

void TerminalModes::rawInput() {
    SignalsHeld held;
    tcsetattr(fd_, TCSANOW, &raw_);
    shared.rawOn = 1;
}

void TerminalModes::take() {
    SignalsHeld held;
    tcsetattr(fd_, TCSANOW, &raw_);
    shared.rawOn = 1;
    shared.handedOver = 0;
}

std::string TerminalModes::enterScreen() {
    SignalsHeld held;
    // From here on every way out leaves it, so it counts as entered before
    // the bytes are out: a leave without an enter is the lesser fault.
    shared.screenOn = 1;
    return enterSequence();
}

void TerminalModes::handBack(bool leaveScreen) {
    bool screen, raw;
    {
        SignalsHeld held;
        screen = shared.screenOn;
        raw = shared.rawOn;
        shared.handedOver = !leaveScreen;
    }
    if (screen) {
        write(leaveSequence(leaveScreen));
    }
    SignalsHeld held;
    if (raw) tcsetattr(fd_, TCSANOW, &saved_);
    shared.rawOn = 0;
    // Still on the alternate screen while another program draws there: a
    // signal that ends this program leaves it.
    shared.screenOn = screen && !leaveScreen;
}

bool TerminalModes::taken() const {
    return shared.rawOn && shared.screenOn && !shared.handedOver;
}

std::string TerminalModes::setMouse(bool on) {
    if (on == mouse_) return "";
    mouse_ = on;
    publishSequences();
    return taken() ? (on ? kMouseOn : kMouseOff) : "";
}

bool TerminalModes::write(std::string_view bytes) {
    const char* p = bytes.data();
    size_t n = bytes.size();
    while (n > 0 && !failed_) {
        ssize_t w = ::write(fd_, p, n);
        if (w > 0) {
            p += w;
            n -= static_cast<size_t>(w);
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd pfd{fd_, POLLOUT, 0};
            if (poll(&pfd, 1, 1000) <= 0 && errno != EINTR) failed_ = true;
        } else {
            failed_ = true;  // hang-up or a broken device: stop talking to it
        }
    }
    return !failed_;
}

void TerminalModes::ignoreInterrupts(bool ignore) {
    for (int sig : {SIGINT, SIGQUIT}) {
        if (!caught[sig]) continue;
        struct sigaction sa {};
        sa.sa_handler = ignore ? SIG_IGN : OnEndingSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
}

int TerminalModes::wakeFd() const {
    return shared.wake[0];
}

TerminalModes::Signals TerminalModes::takeSignals() {
    char buffer[64];
    while (read(shared.wake[0], buffer, sizeof buffer) > 0) {
    }
    Signals s;
    SignalsHeld held;
    s.resized = shared.resized;
    s.resumed = shared.resumed;
    shared.resized = 0;
    shared.resumed = 0;
    return s;
}

}  // namespace portalix
