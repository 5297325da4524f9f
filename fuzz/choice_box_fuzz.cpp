// ChoiceBox with arbitrary texts, placements, schemes and first choices that
// fit the screen, driven by an arbitrary key and mouse script ending in Esc.
// It must return, with a choice it can give, the pointer hidden and nothing
// drawn outside the box, its frame and its shadow.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_check.h"
#include "routines/choice_box.h"
#include "toolkit_script.h"

using namespace portalix;

namespace {

void Run(FuzzedDataProvider& in) {
    fuzz::ScriptedMachine m(fuzz::ConsumeMachine(in));

    const int16_t lastLine = in.ConsumeIntegralInRange<int16_t>(0, 8);
    TextArray lines;
    lines.lowerBound = in.ConsumeIntegralInRange(-3, 3);
    for (int i = 0; i <= lastLine; ++i) lines.texts.push_back(in.ConsumeRandomLengthString(60));
    std::string placement = fuzz::ConsumePlacement(in);
    std::string title = in.ConsumeRandomLengthString(60);
    std::string caption1 = in.ConsumeRandomLengthString(20);
    std::string caption2 = in.ConsumeRandomLengthString(20);
    const std::string hotKeys1 = in.ConsumeRandomLengthString(4);
    const std::string hotKeys2 = in.ConsumeRandomLengthString(4);
    const auto scheme = in.ConsumeIntegralInRange<int16_t>(-1, 2);
    static const int16_t kChoices[] = {0, 1, 0, 1, -1, 5};
    const int16_t firstChoice = in.PickValueInArray(kChoices);

    // Callers size and place the box so that it fits the screen.
    std::string p = placement, t = title, c1 = caption1, c2 = caption2;
    const ChoiceBoxLayout b = LayOutChoiceBox(lastLine, lines, p, t, c1, c2);
    if (b.top - 1 < 1 || b.left - 1 < 1 || b.bottom + 1 > pc::kRows || b.right + 1 > pc::kColumns)
        return;

    fuzz::FillScreen(m);
    const auto before = fuzz::Screen(m);
    fuzz::ScheduleScript(in, m, hotKeys1 + hotKeys2);
    int16_t choice = firstChoice;
    ChoiceBox(m, lastLine, lines, placement, title, caption1, hotKeys1, caption2, hotKeys2, scheme,
              choice);

    FUZZ_CHECK(choice == -1 || choice == 0 || choice == 1 || choice == firstChoice);
    if (m.readClosingEsc()) FUZZ_CHECK(choice == -1);
    if (m.mouse()) FUZZ_CHECK(!m.mouse()->pointerShown());
    FUZZ_CHECK(title == t && caption1 == c1 && caption2 == c2 && placement == p);
    fuzz::CheckUntouchedOutside(m, before, {{b.top - 1, b.left - 3, b.bottom + 2, b.right + 1}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return portalix::fuzz::RunScript("ChoiceBox", data, size, Run);
}
