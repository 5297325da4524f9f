/*
 * Makes a long silence read as Esc and, on request, Tab and Space act as button keys. Reading and
 * waiting share one running clock and the moment of the last key. Waits are cut to the time left,
 * so a caller that reads after each wait meets the limit on time.
 */
#include "pxbox/box_machine.h"

#include <algorithm>

#include "toolkit/key_texts.h"

namespace portalix {

namespace {

constexpr double kSecondsPerDay = 24 * 3600;
constexpr int kShiftTab = 15;

}  // namespace

BoxMachine::BoxMachine(Machine& inner, const Options& options)
    : ForwardingMachine(inner), options_(options) {
    // The first reading starts the clock, so the limit counts from here.
    elapsed();
}

double BoxMachine::elapsed() {
    const TimeOfDay t = inner_.timeOfDay();
    const double now = t.hour * 3600 + t.minute * 60 + t.second + t.hundredths / 100.0;
    if (lastReading_ >= 0) {
        double step = now - lastReading_;
        if (step < 0) step += kSecondsPerDay;  // past midnight
        elapsed_ += step;
    }
    lastReading_ = now;
    return elapsed_;
}

std::string BoxMachine::readKey() {
    std::string key = inner_.readKey();
    if (!key.empty()) {
        lastKeyAt_ = elapsed();
    } else if (options_.timeout > 0 && elapsed() - lastKeyAt_ >= options_.timeout) {
        // As the user's Esc: every box knows how to end on it.
        timedOut_ = true;
        return keys::kEsc;
    }
    if (!options_.buttonKeys) return key;
    if (key == "\t") return keys::kRight;
    if (key == keys::Extended(kShiftTab)) return keys::kLeft;
    if (key == " ") return keys::kEnter;
    return key;
}

double BoxMachine::limited(double seconds) {
    // With a limit of 10, the last key at 4 and the clock at 9, a wait of 3600 becomes 5.
    if (options_.timeout > 0)
        seconds = std::clamp(lastKeyAt_ + options_.timeout - elapsed(), 0.0, seconds);
    return seconds;
}

void BoxMachine::idle(double seconds) {
    inner_.idle(limited(seconds));
}

FileNews BoxMachine::idleWatching(const std::string& path, double seconds) {
    return inner_.idleWatching(path, limited(seconds));
}

}  // namespace portalix
