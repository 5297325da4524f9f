// Bytes the terminal machine sends for a change of the whole page and for a
// change of one cell, beside ncurses drawing the same pages.
#include "bench_context.h"
#include "menu_run.h"
#include "page_history.h"

namespace bench {

void AddPageBytes(const BenchContext& ctx, ReportTable& table) {
    Figure full = Figure::None(kNotBuilt), one = Figure::None(kNotBuilt);
    Figure refFull = Figure::None(kNotBuilt), refOne = Figure::None(kNotBuilt);
    if (ProgramExists(ctx.tool("page_bytes"))) {
        LaunchOptions o;
        o.argv = {ctx.tool("page_bytes")};
        PtySession s(o);
        s.finish(10);
        // Quiet spells of 0.3 s part the start, the two changes and the end.
        auto groups = Bursts(s.chunks(), 0.1, 1e9);
        if (groups.size() >= 3) {
            auto bytes = [&](const Burst& g) {
                return Figure::Of(
                    static_cast<double>(TrafficBetween(s.chunks(), g.start, g.end + 1e-6).bytes));
            };
            full = bytes(groups[1]);
            one = bytes(groups[2]);
            std::string file = ctx.workDir + "/change.pages";
            WritePages(file, {groups[0].page, groups[1].page, groups[2].page});
            LaunchOptions replay;
            replay.argv = {ctx.tool("ncurses_replay"), file, "--step"};
            MenuRun r = RunMenu(replay, 2);
            if (r.ok && r.steps.size() == 2) {
                refFull = Figure::Of(static_cast<double>(r.steps[0].bytes));
                refOne = Figure::Of(static_cast<double>(r.steps[1].bytes));
            } else {
                refFull = refOne = Figure::None("n/a (run failed)");
            }
        } else {
            full = one = refFull = refOne = Figure::None("n/a (run failed)");
        }
    }
    table.add({"6  terminal machine: full-page change", Format(full, "B", 0),
               "ncurses replay: " + Format(refFull, "B", 0), Ratio(full, refFull), ""});
    table.add({"6  terminal machine: one-cell change", Format(one, "B", 0),
               "ncurses replay: " + Format(refOne, "B", 0), Ratio(one, refOne), ""});
}

}  // namespace bench
