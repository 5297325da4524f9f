// The processor time a long WaitOrKey takes on the terminal machine, beside
// the same wait polling without pause.
#include <cstdio>

#include "bench_context.h"

namespace bench {

void AddWaitCpu(const BenchContext& ctx, ReportTable& table) {
    int seconds = ctx.quick ? 10 : 60;
    std::string label = "1  CPU during a " + std::to_string(seconds) + " s WaitOrKey";
    if (!ProgramExists(ctx.tool("wait_cpu"))) {
        table.add(
            {label, kNotBuilt, std::string("busy poll: ") + kNotBuilt, "-", "<= 0.1 % of a core"});
        return;
    }
    auto launch = [&](bool busy) {
        LaunchOptions o;
        o.argv = {ctx.tool("wait_cpu")};
        if (busy) o.argv.push_back("--busy");
        o.argv.push_back(std::to_string(seconds));
        return o;
    };
    // Both at once: they share nothing but the clock.
    PtySession ours(launch(false)), busy(launch(true));
    ours.finish(seconds + 10);
    busy.finish(5);
    auto share = [](const PtySession& s) {
        if (!s.exited() || s.exitTime() <= 0) return Figure::None("n/a (run failed)");
        return Figure::Of(CpuSeconds(s.usage()) / s.exitTime() * 100);
    };
    Figure o = share(ours), b = share(busy);
    std::optional<bool> met;
    if (o.value) met = *o.value <= 0.1;
    table.add({label, Format(o, "% of a core", 3), "busy poll: " + Format(b, "%", 1), Ratio(o, b),
               Verdict("<= 0.1 % of a core", met)});
}

}  // namespace bench
