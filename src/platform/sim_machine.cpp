/*
 * Runs a program against a scripted timetable of keys, mouse actions and file changes, on a clock
 * that is only a number in memory. Reading the time, idling and playing a tone move the clock
 * forward, and events that have come due are then applied in time order. Reading a key or calling
 * the mouse applies due events too, but leaves the clock alone. Tones, commands, program starts
 * and accepted clipboard text are kept in lists for later inspection.
 */
#include "platform/sim_machine.h"

#include <algorithm>
#include <cmath>

#include "platform/terminal_glyphs.h"

namespace portalix {

SimMachine::SimMachine(Options options)
    : PcMachine(options.adapter, options.page),
      options_(options),
      files_(options.directory),
      clock_(options.startSeconds) {
    if (options_.mouse != SimMouse::None) {
        // Any setting but None installs a driver and its vector; only Present makes the driver
        // answer a reset.
        mouse_ =
            std::make_unique<MouseDriver>(2, options_.mouse == SimMouse::Present, hw_.pageSize());
        hw_.setMouseVector(0xC800, 0x0010);
    }
}

void SimMachine::schedule(double at, std::function<void()> apply) {
    Event e{options_.startSeconds + at, std::move(apply)};
    // upper_bound places a new event after those with the same time, so keys typed at one moment
    // arrive in the order given.
    auto pos = std::upper_bound(events_.begin(), events_.end(), e.at,
                                [](double t, const Event& ev) { return t < ev.at; });
    events_.insert(pos, std::move(e));
}

void SimMachine::typeKey(const std::string& text, double at) {
    schedule(at, [this, text] { keyBuffer_.push_back(text); });
}

void SimMachine::typeKeys(const std::vector<std::string>& texts, double at) {
    for (const auto& t : texts) typeKey(t, at);
}

void SimMachine::moveMouse(int x, int y, double at) {
    schedule(at, [this, x, y] {
        if (mouse_) mouse_->moveTo(x, y);
    });
}

void SimMachine::clickMouse(int button, double at) {
    schedule(at, [this, button] {
        if (mouse_) {
            mouse_->press(button);
            mouse_->release(button);
        }
    });
}

void SimMachine::changeFile(FileNews news, double at, std::function<void()> change) {
    schedule(at, [this, news, change = std::move(change)] {
        // The change is made before its news is queued, so whoever receives the news finds the
        // file already changed.
        if (change) change();
        fileNews_.push_back(news);
    });
}

void SimMachine::applyDue() {
    while (!events_.empty() && events_.front().at <= clock_) {
        // The action is moved out and its event erased before it runs, so it may itself schedule
        // events without disturbing the one in progress.
        auto apply = std::move(events_.front().apply);
        events_.erase(events_.begin());
        apply();
        idleSinceEvent_ = 0;
    }
}

void SimMachine::advance(double seconds) {
    clock_ += seconds;
    applyDue();
}

std::string SimMachine::rowText(int row) const {
    std::string s;
    for (int c = 1; c <= hw_.pageSize().columns; ++c) s += static_cast<char>(hw_.pageChar(row, c));
    return s;
}

std::string SimMachine::rowAttrs(int row) const {
    std::string s;
    for (int c = 1; c <= hw_.pageSize().columns; ++c) s += static_cast<char>(hw_.pageAttr(row, c));
    return s;
}

std::string SimMachine::rowShown(int row) const {
    GlyphSet glyphs(showsGlyphs, LineDrawing{});
    // All 256 codes are passed on, including those without a user glyph, because the set is built
    // afresh for each row.
    for (int code = 0; code < 256; ++code)
        glyphs.redefine(static_cast<uint8_t>(code), hw_.userGlyph(static_cast<uint8_t>(code)));
    std::string s;
    for (int c = 1; c <= hw_.pageSize().columns; ++c) s += glyphs.text(hw_.pageChar(row, c));
    return s;
}

uint8_t SimMachine::in(uint16_t port) {
    if (port != hw_.statusPort()) return 0xFF;
    // Every fourth reading falls in a retrace: enough to walk the writer's
    // wait loops while counting how many retraces it waited for.
    bool retrace = (portReads_++ % 4) == 3;
    // Only the change from no retrace to retrace is counted, so eight readings from the start
    // count two.
    if (retrace && !lastRetrace_) ++retraceWaits;
    lastRetrace_ = retrace;
    return retrace ? 0x01 : 0x00;
}

void SimMachine::int33(Registers& r) {
    applyDue();
    if (mouse_) mouse_->call(r);
}

std::string SimMachine::readKey() {
    ++keyReads;
    applyDue();
    if (keyBuffer_.empty()) return "";
    std::string key = keyBuffer_.front();
    keyBuffer_.erase(keyBuffer_.begin());
    return key;
}

TimeOfDay SimMachine::timeOfDay() {
    double t = std::fmod(clock_, 86400.0);
    // The small addition keeps floor from losing a hundredth to rounding: 0.29 * 100 comes out
    // just below 29.
    long hundredths = std::lround(std::floor(t * 100.0 + 1e-6));
    // The time is taken before the clock moves. Each reading costs one clockStep, so a loop that
    // polls the time makes progress when that step is positive.
    advance(options_.clockStep);
    TimeOfDay tod;
    tod.hundredths = static_cast<int>(hundredths % 100);
    tod.second = static_cast<int>(hundredths / 100 % 60);
    tod.minute = static_cast<int>(hundredths / 6000 % 60);
    // For example, 3661.5 seconds is 366150 hundredths, which splits into 1:01:01 and 50
    // hundredths.
    tod.hour = static_cast<int>(hundredths / 360000 % 24);
    return tod;
}

void SimMachine::idle(double seconds) {
    if (seconds <= 0) seconds = options_.clockStep;
    double until = clock_ + seconds;
    // The wait is cut short at the next event. Taking the maximum stops an overdue event from
    // turning the clock back.
    if (!events_.empty() && events_.front().at < until)
        until = std::max(clock_, events_.front().at);
    idleSinceEvent_ += until - clock_;
    // A stall is declared only with no events and no keys left; applying an event sets the idle
    // total back to zero.
    if (events_.empty() && keyBuffer_.empty() && idleSinceEvent_ > options_.stallAfter)
        throw SimulationStalled("the program waits for input that the script never gives");
    clock_ = until;
    applyDue();
}

FileNews SimMachine::idleWatching(const std::string&, double seconds) {
    // News told before the wait ends it at once; the wait stops at the
    // next scripted event.
    if (fileNews_.empty())
        idle(seconds);
    else
        advance(options_.clockStep);
    if (fileNews_.empty()) return FileNews::None;
    // One item is handed out per call, oldest first, and the rest wait for later calls.
    const FileNews news = fileNews_.front();
    fileNews_.erase(fileNews_.begin());
    return news;
}

void SimMachine::tone(int hertz, int ticks) {
    tones.push_back({hertz, ticks, elapsed()});
    // The program waits for the tone to finish, so events due meanwhile are applied here.
    advance(ticks / pc::kTicksPerSecond);
}

void SimMachine::queueTone(int hertz, int ticks) {
    // A queued tone starts when the previous queued one ends, or now if that has passed, and the
    // clock does not move.
    const double at = std::max(elapsed(), soundsUntil_);
    tones.push_back({hertz, ticks, at});
    soundsUntil_ = at + std::max(ticks, 0) / pc::kTicksPerSecond;
}

std::optional<std::string> SimMachine::environment(const std::string& name) {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
}

void SimMachine::startProgram(const std::string& path, const std::vector<std::string>& args) {
    files_.passLockOn(true);
    // The record reads passesLockOn() while passing is switched on. It has to be switched off
    // before the throw, which ends the function; the thrown object is a copy, and the record stays
    // in starts.
    starts.push_back({path, args, files_.passesLockOn()});
    files_.passLockOn(false);
    throw starts.back();
}

bool SimMachine::copyToClipboard(const std::string& utf8) {
    if (!takesClipboard) return false;
    clipboard.push_back(utf8);
    return true;
}

void SimMachine::setMouseReporting(bool on) {
    mouseModes.push_back(on);
}

int SimMachine::runCommand(const std::optional<std::string>& comspec, const std::string& command) {
    commands.push_back({comspec, command});
    // Without a handler a command counts as having returned 0.
    return onCommand ? onCommand(commands.back()) : 0;
}

}  // namespace portalix
