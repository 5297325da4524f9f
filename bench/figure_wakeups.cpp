// Wakeups a second while a program waits for a key and nothing happens:
// pxbox's list, the terminal machine's WaitOrKey and the calculator in a
// field beside dialog and whiptail, and pxbox following a file that does
// not change beside dialog's tail box, read from the kernel's count of the
// program's sleeps.
#include <fstream>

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
    // pxbox following a log nobody writes to; whiptail has no such box.
    const std::string log = FreshDirectory(ctx, "follow") + "/log";
    std::ofstream(log) << "A line of the log\n";
    Figure follow = Figure::None(kNotBuilt), tailbox = Figure::None(kNotInstalled);
    const Figure noTailbox = Figure::None("n/a (no tail box)");
    if (ProgramExists(ctx.product("pxbox"))) {
        LaunchOptions o;
        o.argv = {ctx.product("pxbox"), "text", "--follow", log};
        follow = WakeupsPerSecond(o, seconds);
    }
    if (!ctx.dialog.empty()) {
        LaunchOptions o;
        o.argv = {ctx.dialog, "--tailbox", log, "20", "70"};
        tailbox = WakeupsPerSecond(o, seconds);
    }
    const std::string goal = "0 a second";
    struct Compared {
        const char* name;
        const Figure* ours;
        const Figure *dialog, *whiptail;
    };
    for (const Compared& row : {Compared{"pxbox list", &pxbox, &dialog, &whiptail},
                                Compared{"WaitOrKey", &wait, &dialog, &whiptail},
                                Compared{"calculator field", &calculator, &dialog, &whiptail},
                                Compared{"pxbox text --follow", &follow, &tailbox, &noTailbox}}) {
        std::optional<bool> met;
        if (row.ours->value) met = *row.ours->value < 0.5;
        bool first = true;
        for (auto [peer, figure] : {std::pair{"dialog", row.dialog}, {"whiptail", row.whiptail}}) {
            table.add({first ? std::string("1  wakeups while idle: ") + row.name : "",
                       first ? Format(*row.ours, "/s", 1) : "",
                       std::string(peer) + ": " + Format(*figure, "/s", 1), "-",
                       first ? Verdict(goal, met) : ""});
            first = false;
        }
    }
}

}  // namespace bench
