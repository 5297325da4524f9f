// POPLIST and PopListAll with arbitrary items (hidden tails included), page
// sizes, colours, placements and first selections that fit the screen,
// driven by an arbitrary key and mouse script ending in Esc.  It must
// return with a consistent selection and result, an empty title, the
// pointer hidden and nothing drawn outside the window, frame and shadow.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fuzz_check.h"
#include "routines/poplist.h"
#include "toolkit_script.h"

using namespace portalix;

namespace {

void Run(FuzzedDataProvider& in) {
    fuzz::ScriptedMachine m(fuzz::ConsumeMachine(in));

    const bool all = in.ConsumeIntegralInRange(0, 4) == 0;
    const auto itemCount = in.ConsumeIntegralInRange<int16_t>(1, 40);
    const auto pageSize =
        in.ConsumeIntegralInRange<int16_t>(1, static_cast<int16_t>(itemCount + 3));
    TextArray items;
    items.lowerBound = in.ConsumeIntegralInRange(-3, 3);
    for (int i = 0; i < itemCount; ++i) items.texts.push_back(in.ConsumeRandomLengthString(40));
    std::string title = in.ConsumeRandomLengthString(40);
    const auto foreground = in.ConsumeIntegralInRange<int16_t>(0, 15);
    const auto background = in.ConsumeIntegralInRange<int16_t>(0, 15);
    const auto titleForeground = in.ConsumeIntegralInRange<int16_t>(0, 15);
    const auto titleBackground = in.ConsumeIntegralInRange<int16_t>(0, 15);
    std::string placement = fuzz::ConsumePlacement(in);
    int16_t shadow = in.ConsumeIntegralInRange<int16_t>(0, 1);
    int16_t selection = in.ConsumeIntegralInRange<int16_t>(-1, static_cast<int16_t>(itemCount + 1));

    // Callers keep the window on the screen.
    int16_t shownRows = all ? itemCount : pageSize;
    std::string p = placement;
    const PopListLayout b = LayOutPopList(title, shownRows, itemCount, items, p);
    if (b.top - 1 < 1 || b.left - 1 < 1 || b.bottom + 1 > pc::kRows || b.right + 1 > pc::kColumns)
        return;

    if (std::getenv("FUZZ_VERBOSE")) {
        std::fprintf(stderr,
                     "%s items %d page %d title '%s' placement '%s' -> '%s' shadow %d "
                     "selection %d: top %d left %d bottom %d right %d\n",
                     all ? "PopListAll" : "POPLIST", itemCount, pageSize, title.c_str(),
                     placement.c_str(), p.c_str(), shadow, selection, b.top, b.left, b.bottom,
                     b.right);
        for (const auto& item : items.texts) std::fprintf(stderr, "  item '%s'\n", item.c_str());
    }
    fuzz::FillScreen(m);
    const auto before = fuzz::Screen(m);
    std::string hotKeys;
    for (const auto& item : items.texts)
        if (!item.empty()) hotKeys += item[0];
    fuzz::ScheduleScript(in, m, hotKeys);

    int16_t result = 7;
    int16_t count = pageSize;
    if (all) {
        PopListAll(m, title, itemCount, items, 0, foreground, background, titleForeground,
                   titleBackground, placement, shadow, selection, result);
    } else {
        POPLIST(m, title, count, itemCount, items, foreground, background, titleForeground,
                titleBackground, placement, shadow, selection, result);
        FUZZ_CHECK(count == std::min(pageSize, itemCount));
    }

    if (m.readClosingEsc()) FUZZ_CHECK(result == -1);
    FUZZ_CHECK(title.empty());
    FUZZ_CHECK(placement == p);
    if (result == -1) {
        FUZZ_CHECK(selection == 0);
    } else {
        FUZZ_CHECK(result >= 1 && result <= itemCount);
        FUZZ_CHECK(selection == result);
    }
    if (m.mouse()) FUZZ_CHECK(!m.mouse()->pointerShown());
    // The scroll marks are seven cells wide and centred on the window even
    // when it is narrower.
    const int marks = static_cast<int>(std::nearbyint(b.left + (b.right - b.left) / 2.0 - 3));
    fuzz::CheckUntouchedOutside(m, before,
                                {{b.top - 1, b.left - 3, b.bottom + 2, b.right + 1},
                                 {b.top + 1, marks, b.top + 1, marks + 6},
                                 {b.bottom + 1, marks, b.bottom + 1, marks + 6}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return portalix::fuzz::RunScript("POPLIST", data, size, Run);
}
