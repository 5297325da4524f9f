// The terminal key and mouse decoder over arbitrary bytes arriving in
// arbitrary pieces at arbitrary times.  Besides crashes it checks that
// every event is well formed, that cursor reports come only when asked for,
// that the way bytes are split within one moment never changes the result,
// and that the decoder always settles back to plain typing after a pause.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/key_decoder.h"

using namespace portalix;

namespace {

bool Same(const InputEvent& a, const InputEvent& b) {
    return a.kind == b.kind && a.key == b.key && a.row == b.row && a.column == b.column &&
           a.button == b.button && a.bytes == b.bytes;
}

std::vector<InputEvent> Drain(KeyDecoder& d) {
    std::vector<InputEvent> events;
    while (auto e = d.next()) events.push_back(*e);
    return events;
}

void CheckWellFormed(const InputEvent& e, int& reportsExpected) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            // One character, or character 0 and a scan code.
            FUZZ_CHECK(e.key.size() == 1 || (e.key.size() == 2 && e.key[0] == '\0'));
            break;
        case InputEvent::Kind::MouseMove:
        case InputEvent::Kind::MousePress:
        case InputEvent::Kind::MouseRelease:
            FUZZ_CHECK(e.row >= 1 && e.column >= 1);
            FUZZ_CHECK(e.button >= 0 && e.button <= 2);
            break;
        case InputEvent::Kind::CursorReport:
            FUZZ_CHECK(reportsExpected > 0);
            --reportsExpected;
            break;
    }
}

// Two decoders see the same bytes at the same times: one in the pieces the
// input gives, the other a byte at a time.
struct Pair {
    KeyDecoder whole, bytewise;
    int reportsExpected = 0;

    void feed(const std::string& bytes, double now) {
        whole.feed(bytes, now);
        for (char c : bytes) bytewise.feed(std::string_view(&c, 1), now);
        compare();
    }
    void expire(double now) {
        whole.expire(now);
        bytewise.expire(now);
        compare();
    }
    void compare() {
        auto a = Drain(whole), b = Drain(bytewise);
        FUZZ_CHECK(a.size() == b.size());
        for (std::size_t i = 0; i < a.size(); ++i) FUZZ_CHECK(Same(a[i], b[i]));
        for (const auto& e : a) CheckWellFormed(e, reportsExpected);
        FUZZ_CHECK(whole.pendingDeadline() == bytewise.pendingDeadline());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Pair pair;
    double now = 1000;
    while (in.remaining_bytes() > 0) {
        switch (in.ConsumeIntegralInRange(0, 7)) {
            case 0:
                pair.whole.expectCursorReport();
                pair.bytewise.expectCursorReport();
                ++pair.reportsExpected;
                break;
            case 1:
                // Let the time pass to the pending deadline.
                if (auto due = pair.whole.pendingDeadline()) {
                    FUZZ_CHECK(*due >= now - 1);
                    now = std::max(now, *due);
                    pair.expire(now);
                    FUZZ_CHECK(!pair.whole.pendingDeadline());
                }
                break;
            case 2: {
                // After a pause, a plain letter is that letter whatever came
                // before it.
                if (auto due = pair.whole.pendingDeadline()) now = std::max(now, *due);
                pair.expire(now);
                pair.whole.feed("a", now);
                auto events = Drain(pair.whole);
                FUZZ_CHECK(events.size() == 1);
                FUZZ_CHECK(events[0].kind == InputEvent::Kind::Key && events[0].key == "a");
                pair.bytewise.feed("a", now);
                Drain(pair.bytewise);
                break;
            }
            default:
                now += in.ConsumeIntegralInRange(0, 60) / 1000.0;
                pair.feed(in.ConsumeRandomLengthString(64), now);
                break;
        }
    }
    return 0;
}
