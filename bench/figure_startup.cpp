// Start-up to the first byte on the terminal, and peak memory, for our two
// programs against dialog, whiptail and /bin/echo as the floor.
#include "bench_context.h"
#include "menu_run.h"

namespace bench {

namespace {

struct Startup {
    std::string name;
    Figure firstMs, peakMb;
};

Startup FromRuns(const std::string& name, const std::vector<double>& firsts,
                 const std::vector<double>& peaks) {
    if (firsts.empty())
        return {name, Figure::None("n/a (run failed)"), Figure::None("n/a (run failed)")};
    return {name, Figure::Of(Median(firsts) * 1000), Figure::Of(Median(peaks) / 1024)};
}

// Runs that end by themselves or are ended once they have drawn.
Startup Measure(const std::string& name, const LaunchOptions& options, int repeats, double drawn,
                const std::string& key) {
    std::vector<double> firsts, peaks;
    for (int i = 0; i < repeats; ++i) {
        PtySession s(options);
        if (!s.started() || !s.waitBytes(1, 5)) return FromRuns(name, {}, {});
        s.waitQuiet(drawn, 5);
        if (!key.empty()) s.send(key);
        s.finish(key.empty() ? 0 : 2);
        firsts.push_back(s.firstByteTime());
        peaks.push_back(static_cast<double>(s.usage().ru_maxrss));
    }
    return FromRuns(name, firsts, peaks);
}

}  // namespace

void AddStartup(const BenchContext& ctx, ReportTable& table) {
    int repeats = ctx.quick ? 9 : 21;
    auto items = MenuItems(20);
    LaunchOptions echo;
    echo.argv = {"/bin/echo", "ready"};
    Startup floor = Measure("/bin/echo", echo, repeats, 0.05, "");
    Startup dialog{"dialog", Figure::None(kNotInstalled), Figure::None(kNotInstalled)};
    Startup whiptail{"whiptail", Figure::None(kNotInstalled), Figure::None(kNotInstalled)};
    if (!ctx.dialog.empty())
        dialog = Measure("dialog", DialogMenu(ctx, items), repeats, 0.25, "\r");
    if (!ctx.whiptail.empty()) {
        whiptail = Measure("whiptail", WhiptailMenu(ctx, items), repeats, 0.25, "\r");
    }
    Startup pxbox{"pxbox", Figure::None(kNotBuilt), Figure::None(kNotBuilt)};
    if (ProgramExists(ctx.product("pxbox"))) {
        pxbox = Measure("pxbox", PxboxList(ctx, items), repeats, 0.25, "\r");
    }
    Startup portalix{"portalix", Figure::None(kNotBuilt), Figure::None(kNotBuilt)};
    if (ProgramExists(ctx.product("portalix"))) {
        LaunchOptions o;
        o.argv = {ctx.product("portalix")};
        // Ended (SIGTERM) in its first wait, once the title screen stands.
        std::vector<double> firsts, peaks;
        for (int i = 0; i < repeats; ++i) {
            o.directory = FreshDirectory(ctx, "startup");
            Startup one = Measure("portalix", o, 1, 0.5, "");
            if (!one.firstMs.value) break;
            firsts.push_back(*one.firstMs.value / 1000);
            peaks.push_back(*one.peakMb.value * 1024);
        }
        portalix = FromRuns("portalix", firsts, peaks);
    }

    for (const Startup* ours : {&pxbox, &portalix}) {
        bool first = true;
        for (const Startup* ref : {&floor, &dialog, &whiptail}) {
            std::string goal;
            std::optional<bool> met;
            if (first && ours == &pxbox) {
                goal = "pxbox within 2 ms";
                if (ours->firstMs.value) met = *ours->firstMs.value <= 2;
            }
            table.add({first ? "4  start-up to first byte: " + ours->name : "",
                       first ? Format(ours->firstMs, "ms", 2) : "",
                       ref->name + ": " + Format(ref->firstMs, "ms", 2),
                       Ratio(ours->firstMs, ref->firstMs), Verdict(goal, met)});
            first = false;
        }
    }
    for (const Startup* ours : {&pxbox, &portalix}) {
        bool first = true;
        for (const Startup* ref : {&dialog, &whiptail, &floor}) {
            std::string goal;
            std::optional<bool> met;
            if (ref == &dialog && ours == &pxbox) {
                goal = "<= dialog";
                if (ours->peakMb.value && ref->peakMb.value)
                    met = *ours->peakMb.value <= *ref->peakMb.value;
            }
            table.add({first ? "4  peak memory (ru_maxrss): " + ours->name : "",
                       first ? Format(ours->peakMb, "MB", 2) : "",
                       ref->name + ": " + Format(ref->peakMb, "MB", 2),
                       Ratio(ours->peakMb, ref->peakMb), Verdict(goal, met)});
            first = false;
        }
    }
}

}  // namespace bench
