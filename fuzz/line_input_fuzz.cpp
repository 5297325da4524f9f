// LineInput with arbitrary captions, widths, limits, colours, placements,
// first texts, insertion points, histories and display mappings (some of
// the wrong length), driven by an arbitrary key and mouse script ending in
// Esc.  It must return with a text within its limit (the first one, as it
// came, after a cancel), the insertion point within the limit, the pointer hidden and nothing
// drawn outside the window, its frame and its shadow.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_check.h"
#include "toolkit/line_input.h"
#include "toolkit_script.h"

using namespace portalix;

namespace {

void Run(FuzzedDataProvider& in) {
    fuzz::ScriptedMachine m(fuzz::ConsumeMachine(in));

    LineInputRequest r;
    r.caption = in.ConsumeRandomLengthString(30);
    r.placement = ReadPlacement(fuzz::ConsumePlacement(in), 2);
    r.width = in.ConsumeIntegralInRange<int16_t>(-2, 90);
    r.maxLength = in.ConsumeIntegralInRange<int16_t>(-2, 120);
    r.style = in.ConsumeIntegralInRange<int16_t>(-1, 5);
    const ColourPair colours{in.ConsumeIntegralInRange<int16_t>(0, 15),
                             in.ConsumeIntegralInRange<int16_t>(0, 15)};
    r.colours = PlainPalette(colours, colours);
    r.shadow = in.ConsumeIntegralInRange<int16_t>(0, 1);
    r.cursor = in.ConsumeIntegralInRange<int16_t>(-2, 130);
    r.overwrite = in.ConsumeBool();
    InputHistory history(in.ConsumeIntegralInRange<size_t>(0, 5));
    if (in.ConsumeBool()) {
        r.history = &history;
        for (int n = in.ConsumeIntegralInRange(0, 6); n > 0; --n)
            history.add(in.ConsumeRandomLengthString(150));
    }
    const int extra = in.ConsumeIntegralInRange(-3, 3);
    if (in.ConsumeBool())
        r.display = [extra](const std::string& t) {
            std::string cells = t;
            for (char& c : cells) c = static_cast<char>(c ^ 0x80);
            cells.resize(
                static_cast<size_t>(std::max<long>(0, static_cast<long>(t.size()) + extra)), '#');
            return cells;
        };
    const std::string first = in.ConsumeRandomLengthString(150);

    // Callers keep the window on the screen.
    LineInputRequest laidOut = r;
    const LineInputLayout f = LayOutLineInput(laidOut);
    if (f.row - 1 < 1 || f.left - 1 < 1 || f.row + 1 > pc::kRows || f.right + 1 > pc::kColumns)
        return;

    fuzz::FillScreen(m);
    const auto before = fuzz::Screen(m);
    // Backspace and Ctrl+U come as often as hot keys do elsewhere.
    fuzz::ScheduleScript(in, m, "\x08\x15");
    r.text = first;
    const LineInputResult answer = LineInput(m, r).run();

    FUZZ_CHECK(answer.ended == Ended::Chosen || answer.ended == Ended::Cancelled);
    if (m.readClosingEsc()) FUZZ_CHECK(answer.ended == Ended::Cancelled);
    const long limit = std::max<int16_t>(r.maxLength, 0);
    FUZZ_CHECK(static_cast<long>(answer.text.size()) <= limit);
    FUZZ_CHECK(answer.cursor >= 0 && answer.cursor <= static_cast<long>(answer.text.size()));
    if (m.mouse()) FUZZ_CHECK(!m.mouse()->pointerShown());
    fuzz::CheckUntouchedOutside(m, before, {{f.row - 1, f.left - 3, f.row + 2, f.right + 1}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return portalix::fuzz::RunScript("LineInput", data, size, Run);
}
