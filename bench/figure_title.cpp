// The title presentation: bytes to the terminal against ncurses drawing the
// same pages, and the growth time of the title window against the VGA it
// models.
#include <algorithm>
#include <cstdio>

#include "bench_context.h"
#include "page_history.h"

namespace bench {

namespace {

// Frames closer than this belong to one page update.
constexpr double kBurstGap = 0.003;

struct TitleRun {
    std::string failure;
    Traffic presentation;
    std::vector<Burst> bursts;
};

// Waits cut short with a key that only ends a wait (space), so the walk goes
// through all seven phrases; Esc in the final wait ends the presentation.
TitleRun RunTitle(const BenchContext& ctx) {
    TitleRun run;
    LaunchOptions o;
    o.argv = {ctx.product("portalix")};
    o.directory = FreshDirectory(ctx, "title");
    PtySession s(o);
    if (!s.started() || !s.waitBytes(1, 5)) {
        run.failure = "n/a (no output)";
        return run;
    }
    s.waitQuiet(0.4, 10);
    for (int wait = 0; wait < 8 && !s.exited(); ++wait) {
        s.send(" ");
        s.waitQuiet(0.3, 5);
    }
    double end = s.now();
    bool early = s.exited();
    s.send("\x1b");
    s.finish(1);
    if (early) {
        run.failure = "n/a (ended early)";
        return run;
    }
    run.presentation = TrafficBetween(s.chunks(), 0, end);
    run.bursts = Bursts(s.chunks(), kBurstGap, end);
    return run;
}

// The PC's red in each colour tier: the ANSI red, the 256-colour cube's
// nearest entry (175, 0, 0), or itself.
bool RedBackground(const Cell& c) {
    return c.background == 1 || c.background == 124 || c.background == (kDirect | 0xAA0000);
}

// Seconds from the first frame of the title window (rows 12-24, columns
// 9-71) to the frame where it stands whole.
Figure GrowthSeconds(const std::vector<Burst>& bursts) {
    const Burst* first = nullptr;
    for (const auto& b : bursts) {
        int red = 0, cells = 0;
        for (int row = 11; row <= 23; ++row) {
            for (int col = 8; col <= 70; ++col, ++cells) red += RedBackground(b.page.at(row, col));
        }
        if (red > 0 && !first) first = &b;
        if (red == cells) return Figure::Of(b.end - first->start);
    }
    return Figure::None("n/a (no whole window seen)");
}

// Cells the exploding title window writes, frame by frame, as the window
// maker grows it: interior rows 13-23, columns 10-70.
long GrowthCells() {
    const int top = 13, left = 10, bottom = 23, right = 70;
    int d = (right - left) / 2, e = (bottom - top) / 2;
    int cl = left + d, cr = right - d, ct = top + e, cb = bottom - e;
    long cells = 0;
    do {
        if (left < cl) cl = std::max(left, cl - 3);
        if (right > cr) cr = std::min(right, cr + 3);
        if (top < ct) --ct;
        if (bottom > cb) ++cb;
        cells += static_cast<long>(cr - cl + 3) * (cb - ct + 3);
    } while (cl != left || cr != right || ct != top || cb != bottom);
    return cells;
}

// A VGA at 31.47 kHz shows 400 of every 449 scan lines: one byte per
// displayed line, none during the vertical retrace.
double VgaSeconds(long bytes) {
    return static_cast<double>(bytes) / 31469.0 * 449.0 / 400.0;
}

// The window maker alone on the terminal machine, timed by the program.
void AddTimedGrowth(const BenchContext& ctx, ReportTable& table) {
    const char* label = "5  title window growth (MAKEWIND timed)";
    if (!ProgramExists(ctx.tool("grow_window"))) {
        table.add({label, kNotBuilt, "VGA model: -", "-", ""});
        return;
    }
    std::string file = ctx.workDir + "/growth.txt";
    LaunchOptions o;
    o.argv = {ctx.tool("grow_window"), file};
    PtySession s(o);
    s.finish(10);
    long bytes = 0;
    double seconds = 0;
    FILE* f = std::fopen(file.c_str(), "r");
    bool ok = f && std::fscanf(f, "%ld %lf", &bytes, &seconds) == 2;
    if (f) std::fclose(f);
    Figure ours = ok ? Figure::Of(seconds * 1000) : Figure::None("n/a (run failed)");
    Figure vga = ok ? Figure::Of(VgaSeconds(bytes) * 1000) : Figure::None("n/a");
    table.add({label, Format(ours, "ms", 0),
               "VGA model, " + std::to_string(bytes) + " bytes: " + Format(vga, "ms", 0),
               Ratio(ours, vga), ""});
}

}  // namespace

void AddTitle(const BenchContext& ctx, ReportTable& table) {
    TitleRun ours;
    if (!ProgramExists(ctx.product("portalix"))) {
        ours.failure = kNotBuilt;
    } else {
        ours = RunTitle(ctx);
    }
    Figure bytes = Figure::None(ours.failure), writes = Figure::None(ours.failure);
    Figure refBytes = Figure::None(ours.failure), refWrites = Figure::None(ours.failure);
    if (ours.failure.empty()) {
        bytes = Figure::Of(static_cast<double>(ours.presentation.bytes));
        writes = Figure::Of(static_cast<double>(ours.presentation.writes));
        std::vector<Page> pages;
        for (const auto& b : ours.bursts) pages.push_back(b.page);
        std::string file = ctx.workDir + "/title.pages";
        WritePages(file, pages);
        LaunchOptions o;
        o.argv = {ctx.tool("ncurses_replay"), file, "--play"};
        PtySession s(o);
        if (s.started() && s.waitBytes(1, 5) && s.waitQuiet(0.5, 30)) {
            Traffic t = TrafficBetween(s.chunks(), 0, s.now());
            refBytes = Figure::Of(static_cast<double>(t.bytes));
            refWrites = Figure::Of(static_cast<double>(t.writes));
            if (int n = DifferentCells(PageAt(s.chunks(), s.now()), pages.back())) {
                std::fprintf(stderr, "note: ncurses replay of the title differs in %d cells\n", n);
            }
        }
        s.send("\r");
        s.finish(2);
    }
    std::optional<bool> met;
    if (bytes.value && refBytes.value) met = *bytes.value <= *refBytes.value;
    std::string pagesNote =
        ours.failure.empty() ? " (" + std::to_string(ours.bursts.size()) + " pages)" : "";
    table.add({"3a title presentation: bytes", Format(bytes, "B", 0),
               "ncurses replay" + pagesNote + ": " + Format(refBytes, "B", 0),
               Ratio(bytes, refBytes), Verdict("<= ncurses", met)});
    table.add({"3a title presentation: writes", Format(writes, "", 0),
               "ncurses replay: " + Format(refWrites, "", 0), Ratio(writes, refWrites), ""});

    long cells = GrowthCells();
    double vga = VgaSeconds(cells * 2);
    Figure growth = ours.failure.empty() ? GrowthSeconds(ours.bursts) : Figure::None(ours.failure);
    if (growth.value) growth.value = *growth.value * 1000;
    char model[96];
    std::snprintf(model, sizeof model, "VGA model, %ld bytes: %.0f ms", cells * 2, vga * 1000);
    table.add({"5  title window growth (pty timeline)", Format(growth, "ms", 0), model,
               Ratio(growth, Figure::Of(vga * 1000)), ""});
    AddTimedGrowth(ctx, table);
}

}  // namespace bench
