/*
 * Drives a menu program in a pseudo-terminal with a fixed series of keys and cuts its output into
 * parts by time. A run notes the clock after the drawing and after each Down; once the program has
 * ended, these marks select the traffic and the pages. Repeated runs are reduced with a
 * nearest-rank percentile.
 */
#include "menu_run.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>

#include "page_history.h"

namespace bench {

MenuRun RunMenu(const LaunchOptions& options, int downs) {
    MenuRun run;
    PtySession s(options);
    if (!s.started()) return run;
    // Drawn: output has come and then stopped for a quarter of a second.
    if (!s.waitBytes(1, 5) || !s.waitQuiet(0.25, 5)) {
        s.finish(0);
        return run;
    }
    // One mark more than there are Downs: 3 Downs give 4 marks, hence 3 steps and 4 pages.
    std::vector<double> marks = {s.now()};
    for (int i = 0; i < downs; ++i) {
        s.send(s.cursorKey('B'));
        s.waitQuiet(0.15, 3);
        marks.push_back(s.now());
    }
    s.send("\r");
    s.finish(3);
    run.draw = TrafficBetween(s.chunks(), 0, marks.front());
    run.downs = TrafficBetween(s.chunks(), marks.front(), marks.back());
    for (size_t i = 1; i < marks.size(); ++i) {
        run.steps.push_back(TrafficBetween(s.chunks(), marks[i - 1], marks[i]));
    }
    run.firstByte = s.firstByteTime();
    run.peakKb = s.usage().ru_maxrss;
    run.result = s.result();
    for (double t : marks) run.pages.push_back(PageAt(s.chunks(), t));
    run.ok = s.exited() && WIFEXITED(s.status());
    return run;
}

double Median(std::vector<double> values) {
    return Percentile(std::move(values), 50);
}

double Percentile(std::vector<double> values, double p) {
    // Must precede the clamp, whose upper bound would otherwise be 0, under its lower bound of 1.
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    // Nearest rank.
    size_t rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(values.size())));
    // The median of 4 values has rank 2, the lower middle one; p = 0 gives rank 0, raised to 1.
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

MenuRun RunMenuRepeated(const LaunchOptions& options, int downs, int repeats) {
    std::vector<MenuRun> runs;
    for (int i = 0; i < repeats; ++i) {
        MenuRun r = RunMenu(options, downs);
        if (!r.ok) return r;
        runs.push_back(std::move(r));
    }
    // Traffic, steps, pages and result stay those of the first run; repeats must be at least 1.
    MenuRun median = runs.front();
    auto pick = [&](auto field) {
        std::vector<double> v;
        for (const auto& r : runs) v.push_back(static_cast<double>(field(r)));
        return Median(v);
    };
    median.firstByte = pick([](const MenuRun& r) { return r.firstByte; });
    median.peakKb = static_cast<long>(pick([](const MenuRun& r) { return r.peakKb; }));
    return median;
}

}  // namespace bench
