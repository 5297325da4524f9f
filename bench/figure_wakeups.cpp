// Wakeups a second while a program waits for a key and nothing happens:
// pxbox's list, the terminal machine's WaitOrKey and the calculator in a
// field beside dialog and whiptail, read from the kernel's count of the program's sleeps.
#include "bench_context.h"

namespace bench {

namespace {

// `prelude`: keys that take the program to the wait measured.
Figure WakeupsPerSecond(const LaunchOptions& options, double seconds,
                        const std::string& prelude = "") {
    PtySession s(options);
    if (!s.started() || !s.waitBytes(1, 5) || !s.waitQuiet(0.3, 5))
        return Figure::None("n/a (run failed)");
    if (!prelude.empty()) {
        s.send(prelude);
        if (!s.waitQuiet(0.3, 5)) return Figure::None("n/a (run failed)");
    }
    const long before = s.wakeups();
    const double start = s.now();
    s.waitQuiet(seconds, seconds + 1);
    const long after = s.wakeups();
    const double took = s.now() - start;
    s.send("\x1b");
    s.finish(2);
    if (before < 0 || after < 0 || took <= 0) return Figure::None("n/a (run failed)");
    return Figure::Of(static_cast<double>(after - before) / took);
}

}  // namespace

void AddWakeups(const BenchContext& ctx, ReportTable& table) {
    const double seconds = ctx.quick ? 3 : 10;
    auto items = MenuItems(20);
    Figure dialog = Figure::None(kNotInstalled), whiptail = Figure::None(kNotInstalled);
    if (!ctx.dialog.empty()) dialog = WakeupsPerSecond(DialogMenu(ctx, items), seconds);
    if (!ctx.whiptail.empty()) whiptail = WakeupsPerSecond(WhiptailMenu(ctx, items), seconds);
    Figure pxbox = Figure::None(kNotBuilt), wait = Figure::None(kNotBuilt);
    if (ProgramExists(ctx.product("pxbox")))
        pxbox = WakeupsPerSecond(PxboxList(ctx, items), seconds);
    if (ProgramExists(ctx.tool("wait_cpu"))) {
        LaunchOptions o;
        o.argv = {ctx.tool("wait_cpu"), std::to_string(static_cast<int>(seconds) + 30)};
        wait = WakeupsPerSecond(o, seconds);
    }
    // The calculator waiting in the molecular mass field.
    Figure calculator = Figure::None(kNotBuilt);
    if (ProgramExists(ctx.product("balornix"))) {
        LaunchOptions o;
        o.argv = {ctx.product("balornix")};
        calculator = WakeupsPerSecond(o, seconds, "\r");
    }
    const std::string goal = "0 a second";
    for (auto [name, ours] : {std::pair{"pxbox list", &pxbox},
                              {"WaitOrKey", &wait},
                              {"calculator field", &calculator}}) {
        std::optional<bool> met;
        if (ours->value) met = *ours->value < 0.5;
        bool first = true;
        for (auto [peer, figure] : {std::pair{"dialog", &dialog}, {"whiptail", &whiptail}}) {
            table.add({first ? std::string("1  wakeups while idle: ") + name : "",
                       first ? Format(*ours, "/s", 1) : "",
                       std::string(peer) + ": " + Format(*figure, "/s", 1), "-",
                       first ? Verdict(goal, met) : ""});
            first = false;
        }
    }
}

}  // namespace bench
