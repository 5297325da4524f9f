#include "platform/terminal_machine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/terminal_moves.h"
#include "platform/terminal_process.h"
#include "platform/terminal_retrace.h"
#include "platform/terminal_sequences.h"
#include "platform/typed_ahead.h"

namespace portalix {
namespace {

// Frames go out at the pace of the display modelled by the status port.
constexpr int64_t kFrameNs = retrace::kFrameNs;
constexpr double kCursorQuerySeconds = 0.2;
constexpr double kBellGap = 0.1;
constexpr size_t kKeyBufferLimit = 256;

int64_t MonotonicNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

double MonotonicSeconds() {
    return static_cast<double>(MonotonicNs()) * 1e-9;
}

// The local time of day now, in seconds after midnight.
double LocalSecondsOfDay() {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    const int second = std::min(local.tm_sec, 59);  // a leap second reads as :59
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + second +
           static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The terminal's size as `fd` reports it, if it does.
std::optional<winsize> TerminalSize(int fd) {
    winsize ws{};
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) return ws;
    return std::nullopt;
}

}  // namespace

PageSize TerminalPage() {
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    const auto size = TerminalSize(fd);
    // Without colours the machine is a monochrome adapter: 80x25 only.
    const bool colours = DetectTerminalCaps(fd).colours != ColourDepth::None;
    ::close(fd);
    return size && colours ? PageSize::Fitting(size->ws_row, size->ws_col) : PageSize{};
}

std::unique_ptr<TerminalMachine> TerminalMachine::open(const TerminalOptions& options) {
    int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw NoTerminal(std::string("no terminal: ") + std::strerror(errno));
    if (!isatty(fd)) {
        ::close(fd);
        throw NoTerminal("no terminal: /dev/tty is not a terminal");
    }
    TerminalCaps caps = DetectTerminalCaps(fd);
    if (!options.alternateScreen) caps.alternateScreen = false;
    if (!caps.cursorAddressing) {
        ::close(fd);
        throw NoTerminal("no terminal: TERM=" + caps.term + " cannot place the cursor");
    }
    return openOn(fd, caps, options);
}

std::unique_ptr<TerminalMachine> TerminalMachine::openOn(int fd, const TerminalCaps& caps,
                                                         const TerminalOptions& options) {
    return std::unique_ptr<TerminalMachine>(new TerminalMachine(fd, caps, options));
}

TerminalMachine::TerminalMachine(int fd, const TerminalCaps& caps, const TerminalOptions& options)
    : PcMachine(caps.colours == ColourDepth::None ? AdapterKind::Monochrome : AdapterKind::Vga,
                options.page),
      fd_(fd),
      caps_(caps),
      modes_(fd, caps.alternateScreen, caps.cursorVisibility),
      files_("."),
      renderer_(caps.colours, caps.backColourErase, options.backdrop.value_or(0x07),
                GlyphSet(caps.unicode, caps.lines)),
      pacer_(kFrameNs),
      retrace_(options.paceRetrace),
      clock_(LocalSecondsOfDay(), MonotonicNs()),
      backdrop_(options.backdrop),
      firstNeededRow_(std::clamp(options.firstNeededRow, 1, hw_.pageSize().rows)) {
    if (caps_.mouse) {
        mouse_ = std::make_unique<MouseDriver>(2, true, hw_.pageSize());
        hw_.setMouseVector(0xC800, 0x0010);
    }
    renderer_.setCursorSwitchable(caps_.cursorVisibility);
    renderer_.setRepeats(caps_.repeats);
    // The program's cursor is hidden unless it shows it.  Nothing is drawn
    // before the program draws (or waits): its first screen then comes whole.
    cursor_.visible = false;
    drawnCursor_ = cursor_;
    drawnWrites_ = hw_.pageWrites();
    drawnGlyphLoads_ = hw_.glyphLoads();
    readSize();
    // Keys the program that started this one read and did not use come
    // first, as if still in the keyboard buffer.
    if (std::string typed = TakeTypedAhead(); !typed.empty()) {
        decoder_.feed(typed, MonotonicSeconds());
        takeEvents(MonotonicSeconds(), KeysFrom::HandedOver);
    }
    if (options.askCursor) askCursorPosition();
    modes_.take();
    screenToEnter_ = true;
    renderer_.tookTerminal();
}

TerminalMachine::~TerminalMachine() {
    giveBack();
    ::close(fd_);
}

void TerminalMachine::giveBack() {
    returnUnusedInput();
    modes_.handBack(true);
}

void TerminalMachine::giveBackCleared(ClearedCursor cursor) {
    if (!caps_.alternateScreen && !finished_) {
        finished_ = true;
        // The page and the backdrop around it take every row.
        const int row = cursor == ClearedCursor::Top ? 1 : rows_;
        modes_.write(std::string(seq::kPlainAttributes) + seq::kClearScreen +
                     CursorMove(CursorPlace{}, CursorPlace{row, 1}));
    }
    giveBack();
}

void TerminalMachine::finish() {
    if (finished_) return;
    finished_ = true;
    if (!caps_.alternateScreen) {
        finishOnTheOnlyScreen();
        return;
    }
    giveBack();
    std::string text = PageText(hw_.page(), renderer_.glyphs(), hw_.pageSize());
    if (!modes_.userModesAddCarriageReturn()) {
        std::string lines;
        for (char c : text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
        text = lines;
    }
    modes_.write(text);
}

// No screen of the user's was kept aside: the page's last frame stays as
// what the user sees (for the closing, the user's screen as it was kept),
// and the shell goes on below what it holds, or where the program left its
// cursor on a blank page.
void TerminalMachine::finishOnTheOnlyScreen() {
    flush(MonotonicNs());
    giveBack();
    const PageSize page = hw_.pageSize();
    int lastRow = 0;
    for (int row = 1; row <= page.rows; ++row)
        for (int column = 1; column <= page.columns; ++column) {
            const uint8_t ch = hw_.pageChar(row, column);
            if (ch != 0 && ch != ' ' && ch != 0xFF) lastRow = row;
        }
    CursorPlace at{lastRow + 1, 1};
    if (lastRow == 0)
        at = {std::clamp(cursor_.row, 1, page.rows), std::clamp(cursor_.column, 1, page.columns)};
    std::string bytes;
    if (at.row > page.rows) {
        at.row = page.rows;
        bytes = "\r\n";  // below the page: a new line of its own
    }
    const int row = std::clamp(at.row + geometry_.rowOffset, 1, rows_);
    const int column = std::clamp(at.column + geometry_.columnOffset, 1, columns_);
    modes_.write(CursorMove(CursorPlace{}, CursorPlace{row, column}) + bytes);
}

std::string TerminalMachine::shortcoming() const {
    const std::string term = "TERM=" + (caps_.term.empty() ? std::string("(unset)") : caps_.term);
    if (caps_.colours == ColourDepth::None) return term + " shows no colours";
    return "";
}

// --- drawing ------------------------------------------------------------------

std::optional<CellPosition> TerminalMachine::pointer() const {
    if (!mouse_ || !mouseReporting_ || !pointerReported_ || !mouse_->pointerShown())
        return std::nullopt;
    const CellPosition at{mouse_->y() / 8 + 1, mouse_->x() / 8 + 1};
    if (mouse_->x() < 0 || mouse_->y() < 0 ||
        !WholePage(hw_.pageSize()).contains(at.row, at.column))
        return std::nullopt;
    return at;
}

void TerminalMachine::movePointer(int terminalRow, int terminalColumn) {
    const int row = terminalRow - geometry_.rowOffset;
    const int column = terminalColumn - geometry_.columnOffset;
    pointerReported_ = true;
    if (WholePage(hw_.pageSize()).contains(row, column)) {
        mouse_->moveTo((column - 1) * 8, (row - 1) * 8);
    } else {
        mouse_->moveOffPage((column - 1) * 8, (row - 1) * 8);
    }
}

void TerminalMachine::notePointer() {
    if (pointer() != drawnPointer_) displayDirty_ = true;
}

bool TerminalMachine::noteChange(int64_t now) {
    if (!displayChanged()) return false;
    pacer_.changed(now);
    return true;
}

void TerminalMachine::service() {
    if (!displayChanged()) return;
    const int64_t now = MonotonicNs();
    if (noteChange(now) && pacer_.dueWorking(now)) flush(now);
}

// A frame not yet due is sent by the wait itself or by the next one.
void TerminalMachine::settle() {
    if (!displayChanged()) return;
    const int64_t now = MonotonicNs();
    if (noteChange(now) && pacer_.dueWaiting(now)) flush(now);
}

void TerminalMachine::flush(int64_t now) {
    if (hw_.glyphLoads() != drawnGlyphLoads_) {
        for (int code = 0; code < 256; ++code)
            renderer_.redefine(static_cast<uint8_t>(code),
                               hw_.userGlyph(static_cast<uint8_t>(code)));
        drawnGlyphLoads_ = hw_.glyphLoads();
    }
    auto p = pointer();
    placePage();
    std::string bytes = screenToEnter_ ? modes_.enterScreen() : std::string();
    screenToEnter_ = false;
    bytes += renderer_.render(hw_.page(), cursor_, p, geometry_);
    drawnWrites_ = hw_.pageWrites();
    drawnCursor_ = cursor_;
    drawnPointer_ = p;
    displayDirty_ = false;
    pacer_.drew(now, !bytes.empty());
    if (!bytes.empty()) modes_.write(bytes);
}

void TerminalMachine::readSize() {
    if (const auto ws = TerminalSize(fd_)) {
        rows_ = ws->ws_row;
        columns_ = ws->ws_col;
    }
    placePage();
}

void TerminalMachine::placePage() {
    const PageSize page = hw_.pageSize();
    PageArea needed = WholePage(page);
    needed.top = firstNeededRow_;
    if (backdrop_) needed = DrawnArea(hw_.page(), *backdrop_, page);
    geometry_ = PageGeometry::Of(rows_, columns_, needed, page);
}

// --- input ----------------------------------------------------------------------

bool TerminalMachine::handleSignals() {
    auto s = modes_.takeSignals();
    const bool wasInView = geometry_.fits;
    if (s.resized && !wasInView) {
        // What waits in the terminal was typed before the page came into
        // view: it goes as the rest typed meanwhile went.
        int events = 0;
        readInput(Reading::All, events);
    }
    if (s.resized) readSize();
    if (s.resized || s.resumed) {
        renderer_.invalidate();
        displayDirty_ = true;
        flush(MonotonicNs());
    }
    // Keys handed over that waited for the page can now be read.
    return !wasInView && geometry_.fits && !keys_.empty();
}

size_t TerminalMachine::readInput(Reading reading, int& events) {
    // Up to one key or event, a byte at a time: what follows stays in the
    // terminal.
    const bool one = reading == Reading::OneKey || reading == Reading::OneEvent;
    char buffer[4096];
    size_t total = 0;
    for (;;) {
        // No more than the keyboard buffer has room for, a key at least a
        // byte: the rest of a long paste waits in the terminal instead of
        // being lost, Enter and all.  Keys that are dropped anyway (the
        // page not in view) are read in full.
        const size_t room = kKeyBufferLimit - std::min(keys_.size(), kKeyBufferLimit);
        const size_t want =
            !geometry_.fits ? sizeof buffer : std::min(one ? 1 : sizeof buffer, room);
        if (want == 0) return total;
        ssize_t got = ::read(fd_, buffer, want);
        if (got > 0) {
            const double now = MonotonicSeconds();
            decoder_.feed(std::string_view(buffer, static_cast<size_t>(got)), now);
            total += static_cast<size_t>(got);
            // Taken at once, with the page as it stands now.
            TakenEvents taken = takeEvents(now);
            events += taken.all;
            if (one) {
                if (taken.keys > 0 || (reading == Reading::OneEvent && taken.all > 0)) return total;
            } else if (static_cast<size_t>(got) < want) {
                return total;
            }
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) hungUp_ = true;
            return total;
        }
    }
}

TerminalMachine::TakenEvents TerminalMachine::takeEvents(double now, KeysFrom from) {
    if (auto due = decoder_.pendingDeadline(); due && *due <= now) decoder_.expire(now);
    TakenEvents taken;
    // A key or click made while the page is not in view cannot be meant for
    // anything on it: it is dropped, with the sound of a key refused, and
    // never answers a question once the page comes.  Keys handed over were
    // typed with the page of the program before in view, and wait.
    const bool blind = !geometry_.fits;
    bool refused = false;
    while (auto e = decoder_.next()) {
        ++taken.all;
        switch (e->kind) {
            case InputEvent::Kind::Key:
                ++taken.keys;
                if (blind && from == KeysFrom::Terminal) {
                    refused = true;
                } else if (keys_.size() < kKeyBufferLimit) {
                    keys_.push_back({e->key, e->bytes});
                }
                break;
            case InputEvent::Kind::CursorReport:
                cursorReport_ = CellPosition{e->row, e->column};
                break;
            case InputEvent::Kind::MouseMove:
            case InputEvent::Kind::MousePress:
            case InputEvent::Kind::MouseRelease:
                if (!mouse_) break;
                movePointer(e->row, e->column);
                if (blind) {
                    refused = refused || e->kind == InputEvent::Kind::MousePress;
                    break;
                }
                if (e->kind == InputEvent::Kind::MousePress) mouse_->press(e->button);
                if (e->kind == InputEvent::Kind::MouseRelease) mouse_->release(e->button);
                break;
        }
    }
    if (mouse_) notePointer();
    if (refused && !screenToEnter_) bell();  // heard only with the notice shown
    return taken;
}

std::string TerminalMachine::unusedInput() const {
    std::string bytes;
    for (const BufferedKey& k : keys_) bytes += k.bytes;
    return bytes + decoder_.pendingBytes();
}

// Before the user's modes come back: the terminal still reads without
// waiting.
void TerminalMachine::returnUnusedInput() {
    if (inputReturned_ || !modes_.taken()) return;
    inputReturned_ = true;
    ReturnToTerminal(fd_, unusedInput());
    keys_.clear();
}

bool TerminalMachine::pollInput(double seconds, Reading reading) {
    if (!queuedTones_.empty()) soundDueTones(MonotonicSeconds());
    // While the page is not in view everything typed is taken as it comes,
    // to be dropped: none of it waits for the page.
    if (!geometry_.fits) reading = Reading::All;
    // A full keyboard buffer leaves the terminal's input where it is.
    const bool full = geometry_.fits && keys_.size() >= kKeyBufferLimit;
    const bool reads = reading != Reading::None && !hungUp_ && !full;
    pollfd fds[3] = {{modes_.wakeFd(), POLLIN, 0},
                     {reads ? fd_ : -1, POLLIN, 0},
                     {watching_ ? watch_->fd() : -1, POLLIN, 0}};
    int ms = seconds <= 0 ? 0 : static_cast<int>(std::min(std::ceil(seconds * 1000.0), 3.6e6));
    int ready = ::poll(fds, 3, ms);
    int events = 0;
    bool keysReadable = false, fileTold = false;
    if (ready > 0) {
        // Input first, taken with the page as it stood when it was typed:
        // a resize that came with it is drawn after.
        // Readable with nothing to read, or hung up: nothing will come any
        // more, so stop asking rather than spin.
        if ((fds[1].revents & POLLIN) && readInput(reading, events) == 0) hungUp_ = true;
        if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) hungUp_ = true;
        if (fds[0].revents) keysReadable = handleSignals();
        if (fds[2].revents) fileTold = watch_->drain();
    }
    return events + takeEvents(MonotonicSeconds()).all > 0 || keysReadable || fileTold;
}

bool TerminalMachine::waitUntil(double deadline, Reading reading) {
    // A program that waits before it draws shows its screen all the same.
    if (screenToEnter_) displayDirty_ = true;
    for (;;) {
        settle();
        double now = MonotonicSeconds();
        if (now >= deadline) return false;
        double wait = deadline - now;
        if (noteChange(MonotonicNs()))
            wait = std::min(wait, static_cast<double>(*pacer_.wakeAt()) * 1e-9 - now);
        if (auto due = decoder_.pendingDeadline()) wait = std::min(wait, *due - now);
        if (!queuedTones_.empty()) wait = std::min(wait, queuedTones_.front().at - now);
        const bool came = pollInput(std::max(wait, 0.0), reading);
        // A hang-up ends a wait for input too: nothing will come.
        if ((came || hungUp_) && reading != Reading::None) return true;
    }
}

void TerminalMachine::askCursorPosition() {
    modes_.rawInput();
    decoder_.expectCursorReport();
    if (!modes_.write(seq::kAskCursorPosition)) return;
    double deadline = MonotonicSeconds() + kCursorQuerySeconds;
    while (!cursorReport_ && !hungUp_) {
        double now = MonotonicSeconds();
        if (now >= deadline) break;
        pollInput(deadline - now, Reading::All);
    }
    if (cursorReport_) {
        // The terminal's cell, on the page where it will stand.
        cursor_.row = std::clamp(cursorReport_->row - geometry_.rowOffset, 1, hw_.pageSize().rows);
        cursor_.column =
            std::clamp(cursorReport_->column - geometry_.columnOffset, 1, hw_.pageSize().columns);
    }
}

// --- the machine ----------------------------------------------------------------

uint8_t TerminalMachine::peek(uint16_t segment, uint16_t offset) {
    service();
    return PcMachine::peek(segment, offset);
}

uint8_t TerminalMachine::in(uint16_t port) {
    if (port != hw_.statusPort()) return 0xFF;
    const auto reading = retrace_.read(MonotonicNs());
    if (reading.holdNs > 0) {
        // The program waits for the display.
        settle();
        pollInput(static_cast<double>(reading.holdNs) * 1e-9, Reading::None);
    } else {
        service();
    }
    return reading.up ? 0x01 : 0x00;
}

void TerminalMachine::int10(Registers& r) {
    service();
    PcMachine::int10(r);
}

void TerminalMachine::int33(Registers& r) {
    inToneSequence_ = false;
    pollInput(0, Reading::All);
    if (!mouse_) return;
    if (r.ax == 0 && !mouseReporting_ && !mouseHeldOff_) {
        // Reports only once a program asks for the mouse.
        mouseReporting_ = true;
        // Before the first frame it comes with the screen.
        modes_.write(modes_.setMouse(true));
    }
    // A reset puts the pointer in the middle of the screen, where the
    // terminal's own mouse is not: it shows again at the next report.
    if (r.ax == 0) pointerReported_ = false;
    mouse_->call(r);
    notePointer();
    service();
}

CursorState TerminalMachine::cursor() {
    service();
    return cursor_;
}

void TerminalMachine::setCursor(const CursorState& c) {
    cursor_ = c;
    if (c.row != drawnCursor_.row || c.column != drawnCursor_.column ||
        c.visible != drawnCursor_.visible)
        displayDirty_ = true;
    service();
}

void TerminalMachine::checkTerminal() const {
    if (hungUp_ && keys_.empty()) throw PlatformError(errors::kDeviceIo, "terminal");
}

std::string TerminalMachine::readKey() {
    inToneSequence_ = false;
    pollInput(0, keys_.empty() ? Reading::OneKey : Reading::None);
    checkTerminal();
    // Keys wait until the page they answer is in view.
    if (keys_.empty() || !geometry_.fits) {
        settle();
        return "";
    }
    service();
    std::string key = std::move(keys_.front().text);
    keys_.pop_front();
    return key;
}

TimeOfDay TerminalMachine::timeOfDay() {
    settle();  // the clock is read in loops that wait
    return clock_.at(MonotonicNs());
}

void TerminalMachine::idle(double seconds) {
    checkTerminal();
    // Keys already buffered do not end it: a caller that idles without
    // reading them (a pause) must still not spin.
    waitUntil(MonotonicSeconds() + std::max(seconds, 0.0), Reading::OneEvent);
}

FileNews TerminalMachine::idleWatching(const std::string& path, double seconds) {
    checkTerminal();
    if (!watch_ || watch_->path() != path) watch_ = std::make_unique<FileWatch>(path);
    // No wait: the program is still drawing its screen, which is sent whole
    // at its next wait.
    if (seconds <= 0) return watch_->take();
    const double deadline = MonotonicSeconds() + std::max(seconds, 0.0);
    for (;;) {
        // Where a change may come untold, the file is looked at now and then.
        double until = deadline;
        if (watch_->timed()) until = std::min(until, MonotonicSeconds() + kFileRecheckSeconds);
        watching_ = true;
        const bool came = waitUntil(until, Reading::OneEvent);
        watching_ = false;
        const FileNews news = watch_->take();
        // Input or the time up ends it too, with the file's news all the same.
        if (news != FileNews::None || came || MonotonicSeconds() >= deadline) return news;
    }
}

void TerminalMachine::bell() {
    // Bells closer together than the ear can tell apart sound once: a run
    // of code 7 in a text must not hold the screen back behind the bells.
    const double now = MonotonicSeconds();
    if (now - lastBell_ < kBellGap) return;
    lastBell_ = now;
    flush(MonotonicNs());
    modes_.write(seq::kBell);
}

void TerminalMachine::tone(int hertz, int ticks) {
    flush(MonotonicNs());
    const double start = MonotonicSeconds();
    const double length = std::max(ticks, 0) / pc::kTicksPerSecond;
    if (hertz > 0 && ticks > 0) {
        if (caps_.bellTones) {
            // The Linux console sounds the bell at a chosen pitch and length.
            int ms = static_cast<int>(std::lround(length * 1000));
            modes_.write(seq::ConsoleTone(hertz, ms));
        } else if (!inToneSequence_) {
            modes_.write(seq::kBell);
        }
        inToneSequence_ = true;
    }
    waitUntil(start + length, Reading::None);
}

void TerminalMachine::queueTone(int hertz, int ticks) {
    const double now = MonotonicSeconds();
    const double at = std::max(now, soundsUntil_);
    const double length = std::max(ticks, 0) / pc::kTicksPerSecond;
    soundsUntil_ = at + length;
    if (hertz <= 0 || ticks <= 0) return;
    if (caps_.bellTones) {
        queuedTones_.push_back({hertz, static_cast<int>(std::lround(length * 1000)), at});
        soundDueTones(now);
    } else if (at <= now) {
        // Elsewhere a sound is one bell, at its first tone.
        flush(MonotonicNs());
        modes_.write(seq::kBell);
    }
}

bool TerminalMachine::sounding() {
    return MonotonicSeconds() < soundsUntil_;
}

void TerminalMachine::soundDueTones(double now) {
    while (!queuedTones_.empty() && queuedTones_.front().at <= now) {
        modes_.write(seq::ConsoleTone(queuedTones_.front().hertz, queuedTones_.front().ms));
        queuedTones_.pop_front();
    }
}

bool TerminalMachine::copyToClipboard(const std::string& utf8) {
    if (!caps_.clipboard) return false;
    modes_.write(seq::ClipboardCopy(utf8));
    return true;
}

void TerminalMachine::setMouseReporting(bool on) {
    mouseHeldOff_ = !on;
    if (!mouse_ || on == mouseReporting_) return;
    mouseReporting_ = on;
    modes_.write(modes_.setMouse(on));
    // The pointer shows again where the terminal next reports it.
    pointerReported_ = false;
    notePointer();
}

DosFiles& TerminalMachine::files() {
    service();
    return files_;
}

std::optional<std::string> TerminalMachine::environment(const std::string& name) {
    service();
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

// --- other programs -------------------------------------------------------------

void TerminalMachine::lend() {
    flush(MonotonicNs());
    // Leave the terminal's cursor where the program's is on the screen,
    // for the next program to go on from there.
    const int row = std::clamp(cursor_.row, 1, hw_.pageSize().rows) + geometry_.rowOffset;
    const int column =
        std::clamp(cursor_.column, 1, hw_.pageSize().columns) + geometry_.columnOffset;
    modes_.write(CursorMove(
        CursorPlace{}, CursorPlace{std::clamp(row, 1, rows_), std::clamp(column, 1, columns_)}));
    modes_.handBack(false);
    std::fflush(nullptr);
}

void TerminalMachine::takeBack() {
    modes_.take();
    screenToEnter_ = true;
    readSize();
    renderer_.tookTerminal();
    displayDirty_ = true;
    flush(MonotonicNs());
}

void TerminalMachine::startProgram(const std::string& path, const std::vector<std::string>& args) {
    std::vector<std::string> argv{path.find('/') == std::string::npos ? "./" + path : path};
    argv.insert(argv.end(), args.begin(), args.end());
    // The keyboard buffer survives the hand-over.
    const std::string unused = unusedInput();
    if (!unused.empty()) setenv(kTypedAheadVariable, EncodeTypedAhead(unused).c_str(), 1);
    setenv(kStartedInPlaceVariable, "1", 1);
    lend();
    // The program started goes on with this run: it keeps the directory's
    // lock, so no second run takes the files it may still use.
    files_.passLockOn(true);
    int error = ExecInPlace(argv);
    files_.passLockOn(false);
    unsetenv(kTypedAheadVariable);
    unsetenv(kStartedInPlaceVariable);
    takeBack();
    throw StartError(error, path);
}

int TerminalMachine::runCommand(const std::optional<std::string>& comspec,
                                const std::string& command) {
    std::vector<std::string> argv = comspec
                                        ? std::vector<std::string>{*comspec, "/C", command}
                                        : std::vector<std::string>{"/bin/sh", "-c", "./" + command};
    lend();
    modes_.ignoreInterrupts(true);
    ChildResult result = RunChild(argv);
    modes_.ignoreInterrupts(false);
    takeBack();
    if (result.startError) throw StartError(result.startError, argv[0]);
    return result.status;
}

}  // namespace portalix
