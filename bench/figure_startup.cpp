// Start-up to the first byte on the terminal, and peak memory, for our two
// programs against dialog, whiptail and /bin/echo as the floor.
#include <utility>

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

// One program to start: how long it draws, the key that ends it (none: it
// ends by itself or is terminated), whether it wants a fresh directory.
struct Candidate {
    Candidate(Startup* target, LaunchOptions launch, double drawnAfter = 0.25,
              std::string endKey = "\r", bool fresh = false)
        : into(target),
          options(std::move(launch)),
          drawn(drawnAfter),
          key(std::move(endKey)),
          freshDirectory(fresh) {}
    Startup* into;
    LaunchOptions options;
    double drawn;
    std::string key;
    bool freshDirectory;
    std::vector<double> firsts, peaks;
    bool failed = false;
};

void RunOnce(const BenchContext& ctx, Candidate& c) {
    if (c.failed) return;
    if (c.freshDirectory) c.options.directory = FreshDirectory(ctx, "startup");
    PtySession s(c.options);
    if (!s.started() || !s.waitBytes(1, 5)) {
        c.failed = true;
        return;
    }
    s.waitQuiet(c.drawn, 5);
    if (!c.key.empty()) s.send(c.key);
    s.finish(c.key.empty() ? 0 : 2);
    c.firsts.push_back(s.firstByteTime());
    c.peaks.push_back(static_cast<double>(s.usage().ru_maxrss));
}

}  // namespace

void AddStartup(const BenchContext& ctx, ReportTable& table) {
    int repeats = ctx.quick ? 9 : 21;
    auto items = MenuItems(20);
    Startup floor{"/bin/echo", {}, {}};
    Startup dialog{"dialog", Figure::None(kNotInstalled), Figure::None(kNotInstalled)};
    Startup whiptail{"whiptail", Figure::None(kNotInstalled), Figure::None(kNotInstalled)};
    Startup pxbox{"pxbox", Figure::None(kNotBuilt), Figure::None(kNotBuilt)};
    Startup portalix{"portalix", Figure::None(kNotBuilt), Figure::None(kNotBuilt)};

    std::vector<Candidate> candidates;
    LaunchOptions echo;
    echo.argv = {"/bin/echo", "ready"};
    candidates.emplace_back(&floor, echo, 0.05, "");
    if (!ctx.dialog.empty()) candidates.emplace_back(&dialog, DialogMenu(ctx, items));
    if (!ctx.whiptail.empty()) candidates.emplace_back(&whiptail, WhiptailMenu(ctx, items));
    if (ProgramExists(ctx.product("pxbox"))) candidates.emplace_back(&pxbox, PxboxList(ctx, items));
    if (ProgramExists(ctx.product("portalix"))) {
        LaunchOptions o;
        o.argv = {ctx.product("portalix")};
        // Terminated in its first wait, once the title screen stands.
        candidates.emplace_back(&portalix, o, 0.5, "", true);
    }
    // Round by round, so a busy spell of the machine falls on all alike.
    for (int i = 0; i < repeats; ++i) {
        for (auto& c : candidates) RunOnce(ctx, c);
    }
    for (auto& c : candidates) {
        *c.into = FromRuns(c.into->name, c.failed ? std::vector<double>{} : c.firsts, c.peaks);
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
