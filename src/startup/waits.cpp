#include "startup/waits.h"

#include <string>

#include "toolkit/key_texts.h"

namespace portalix {
namespace {

constexpr float kSecondsPerDay = 86400;
constexpr float kLongestWait = 86399;
constexpr double kKeyWaitIdle = 3600;  // idling ends early when a key comes

// An out-of-range delay (including one that is not a number) lasts a second.
void CorrectDelay(float& seconds) {
    if (!(seconds > 0 && seconds <= kLongestWait)) seconds = 1;
}

// The clock reading of a wait that began at `start`; a reading below the
// start means the clock has passed midnight.
float SecondsSince(Machine& m, float start) {
    float now = SecondsSinceMidnight(m);
    if (now < start) now += kSecondsPerDay;
    return now;
}

KeyResult ResultOf(const std::string& key) {
    if (key == keys::kEsc) return kEscResult;
    if (key == keys::kEnter) return kEnterResult;
    if (key == keys::kCtrlL) return kCtrlLResult;
    return kOtherKeyResult;
}

}  // namespace

float SecondsSinceMidnight(Machine& m) {
    TimeOfDay t = m.timeOfDay();
    return static_cast<float>(t.hour * 3600 + t.minute * 60 + t.second) +
           static_cast<float>(t.hundredths) / 100.0f;
}

void WaitOrKey(Machine& m, float& seconds, int16_t& key) {
    key = kTimeoutResult;
    CorrectDelay(seconds);
    const float start = SecondsSinceMidnight(m);
    const float target = start + seconds;
    for (;;) {
        const float now = SecondsSince(m, start);
        if (now >= target) return;
        std::string read = m.readKey();
        if (!read.empty()) {
            key = ResultOf(read);
            return;
        }
        m.idle(target - now);
    }
}

void Pause(Machine& m, float& seconds, int16_t& key) {
    key = kTimeoutResult;
    CorrectDelay(seconds);
    const float start = SecondsSinceMidnight(m);
    const float target = start + seconds;
    for (float now = SecondsSince(m, start); now < target; now = SecondsSince(m, start))
        m.idle(target - now);
}

void WaitAnyKey(Machine& m) {
    while (m.readKey().empty()) m.idle(kKeyWaitIdle);
}

}  // namespace portalix
