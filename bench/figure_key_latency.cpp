// Key latency: from a Down written into the terminal to the last byte of the
// changed cells that answer it, over a long list.
#include "bench_context.h"
#include "menu_run.h"

namespace bench {

namespace {

// Latencies in milliseconds, one per key that was answered.
std::vector<double> Latencies(const LaunchOptions& options, int keys) {
    std::vector<double> ms;
    PtySession s(options);
    // The first page must be fully drawn before the first key, or its last bytes would count as
    // that key's answer. Giving up here returns an empty list, which the caller reports as a
    // failed run.
    if (!s.started() || !s.waitBytes(1, 5) || !s.waitQuiet(0.25, 5)) return ms;
    for (int i = 0; i < keys && !s.exited(); ++i) {
        // Taken before the key is written, so the write itself is part of the latency.
        double sent = s.now();
        s.send(s.cursorKey('B'));
        // A pause after each answer, so every key comes after a quiet spell.
        s.waitQuiet(0.03, 1);
        // The end of 1e9 s means no upper limit. As this runs before the next key is sent, the
        // range holds what came since this key.
        Traffic answer = TrafficBetween(s.chunks(), sent, 1e9);
        // A key without output adds no sample rather than a zero, which would pull the median
        // down. Times are in seconds: sent at 2.000 with the last byte at 2.003 gives 3 ms.
        if (answer.bytes > 0) ms.push_back((answer.last - sent) * 1000);
    }
    s.send("\x1b");
    s.finish(2);
    return ms;
}

}  // namespace

void AddKeyLatency(const BenchContext& ctx, ReportTable& table) {
    int keys = ctx.quick ? 50 : 200;
    auto items = MenuItems(200);
    struct Program {
        std::string name;
        Figure median, p99;
    };
    auto measure = [&](const std::string& name, const LaunchOptions& o, bool available,
                       const char* why) {
        Program p{name, Figure::None(why), Figure::None(why)};
        if (!available) return p;
        auto ms = Latencies(o, keys);
        // At least half the keys must have been answered: of 200 keys, 100 samples are enough and
        // 99 make it a failed run.
        if (ms.size() < static_cast<size_t>(keys) / 2) {
            p.median = p.p99 = Figure::None("n/a (run failed)");
            return p;
        }
        p.median = Figure::Of(Median(ms));
        p.p99 = Figure::Of(Percentile(ms, 99));
        return p;
    };
    Program ours = measure("pxbox", PxboxList(ctx, items, {"--page", "20"}),
                           ProgramExists(ctx.product("pxbox")), kNotBuilt);
    Program refs[] = {
        measure("dialog --menu", DialogMenu(ctx, items), !ctx.dialog.empty(), kNotInstalled),
        measure("whiptail --menu", WhiptailMenu(ctx, items), !ctx.whiptail.empty(), kNotInstalled)};
    std::string label = "2  key latency, Down x" + std::to_string(keys) + ", 200 items";
    bool first = true;
    for (const auto& r : refs) {
        std::optional<bool> met;
        // The goal concerns pxbox alone, so it is judged even when the reference is not installed;
        // without a median, met stays empty.
        if (ours.median.value) met = *ours.median.value < 5;
        table.add({first ? label + ": median" : "", first ? Format(ours.median, "ms", 2) : "",
                   r.name + ": " + Format(r.median, "ms", 2), Ratio(ours.median, r.median),
                   first ? Verdict("median < 5 ms", met) : ""});
        first = false;
    }
    first = true;
    for (const auto& r : refs) {
        table.add({first ? "2  key latency: 99th percentile" : "",
                   first ? Format(ours.p99, "ms", 2) : "", r.name + ": " + Format(r.p99, "ms", 2),
                   Ratio(ours.p99, r.p99), ""});
        first = false;
    }
}

}  // namespace bench
