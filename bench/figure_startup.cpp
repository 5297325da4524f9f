// Start-up to a complete first screen, and peak memory, for our two
// programs against dialog, whiptail and /bin/echo as the floor; and the
// hand-over from portalix's title to the calculator's menu.
#include <algorithm>
#include <filesystem>
#include <utility>

#include "bench_context.h"
#include "menu_run.h"
#include "page_history.h"
#include "vt_decoder.h"

namespace bench {

namespace {

struct Startup {
    std::string name;
    Figure completeMs, peakMb;
};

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
    std::vector<double> completes, peaks;
    bool failed = false;
};

// When the screen first stood as it stands after the first `drawn` writes
// (once the program has drawn and waits): the time of the write that
// completed it.
double CompleteScreenTime(const std::vector<Chunk>& chunks, size_t drawn, int rows, int columns) {
    drawn = std::min(drawn, chunks.size());
    if (drawn == 0) return -1;
    portalix::vt::VtDecoder whole(rows, columns);
    for (size_t i = 0; i < drawn; ++i) whole.feed(chunks[i].data);
    portalix::vt::VtDecoder replay(rows, columns);
    for (size_t i = 0; i < drawn; ++i) {
        replay.feed(chunks[i].data);
        if (replay.page() == whole.page()) return chunks[i].time;
    }
    return chunks[drawn - 1].time;
}

void RunOnce(const BenchContext& ctx, Candidate& c) {
    if (c.failed) return;
    if (c.freshDirectory) c.options.directory = FreshDirectory(ctx, "startup");
    PtySession s(c.options);
    if (!s.started() || !s.waitBytes(1, 5)) {
        c.failed = true;
        return;
    }
    s.waitQuiet(c.drawn, 5);
    const size_t drawn = s.chunks().size();
    const long peakKb = s.peakKb();  // while it still runs
    if (!c.key.empty()) s.send(c.key);
    s.finish(c.key.empty() ? 0 : 2);
    c.completes.push_back(CompleteScreenTime(s.chunks(), drawn, c.options.rows, c.options.columns));
    if (peakKb >= 0) c.peaks.push_back(static_cast<double>(peakKb));
}

// The text of a page's row, its characters outside ASCII as '?'.
std::string RowText(const Page& page, int row) {
    std::string text;
    for (int c = 0; c < page.columns; ++c) {
        const uint32_t glyph = page.cells[static_cast<size_t>(row * page.columns + c)].glyph;
        text += glyph < 128 ? static_cast<char>(glyph) : '?';
    }
    return text;
}

// portalix in a directory of its own with the files it is supplied with,
// Enter once the title stands, and milliseconds from the Enter to the
// calculator's menu standing whole (negative: no menu).
double HandOverMs(const BenchContext& ctx) {
    LaunchOptions o;
    o.argv = {ctx.product("portalix")};
    o.directory = FreshDirectory(ctx, "handover");
    for (const char* file : {"BALORNIX.EXE", "COMMENT.DOC", "RESTFONT.COM"}) {
        std::error_code failed;
        std::filesystem::copy_file(ctx.product(file), o.directory + "/" + file, failed);
        if (failed) return -1;
    }
    PtySession s(o);
    if (!s.started() || !s.waitBytes(1, 5)) return -1;
    // The title's phrases blink on, so it is never quiet for long: the
    // Enter goes once its first frames have stood a moment.
    s.waitQuiet(0.3, 2);
    const double sent = s.now();
    s.send("\r");
    // Until the menu is on the page (a slow start is still a start), then
    // until it has stood still.
    const auto menuShown = [&] {
        const Page page = PageAt(s.chunks(), 1e9);
        for (int row = 0; row < page.rows; ++row)
            if (RowText(page, row).find("Molecular mass") != std::string::npos) return true;
        return false;
    };
    bool found = false;
    while (!found && s.now() < sent + 5 && !s.exited()) {
        s.waitQuiet(0.02, 0.1);
        found = menuShown();
    }
    if (found) s.waitQuiet(0.3, 5);
    const size_t drawn = s.chunks().size();
    s.send("\x1by");
    s.finish(2);
    if (!found) return -1;
    return (CompleteScreenTime(s.chunks(), drawn, o.rows, o.columns) - sent) * 1000;
}

Figure MedianFigure(const std::vector<double>& values, double scale, const char* none) {
    if (values.empty()) return Figure::None(none);
    return Figure::Of(bench::Median(values) * scale);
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
    Startup calculator{"balornix", Figure::None(kNotBuilt), Figure::None(kNotBuilt)};

    // The floor is the run's one /bin/echo figure, measured as these are.
    floor.completeMs = ctx.echoMs;
    std::vector<Candidate> candidates;
    if (!ctx.dialog.empty()) candidates.emplace_back(&dialog, DialogMenu(ctx, items));
    if (!ctx.whiptail.empty()) candidates.emplace_back(&whiptail, WhiptailMenu(ctx, items));
    if (ProgramExists(ctx.product("pxbox"))) candidates.emplace_back(&pxbox, PxboxList(ctx, items));
    if (ProgramExists(ctx.product("portalix"))) {
        LaunchOptions o;
        o.argv = {ctx.product("portalix")};
        // Terminated in its first wait, once the title screen stands.
        candidates.emplace_back(&portalix, o, 0.5, "", true);
    }
    if (ProgramExists(ctx.product("balornix"))) {
        LaunchOptions o;
        o.argv = {ctx.product("balornix")};
        candidates.emplace_back(&calculator, o, 0.25, "\x1by");  // Esc, and yes to leave
    }
    // Round by round, so a busy spell of the machine falls on all alike.
    // A hand-over whose menu never came counts as failed, and the row says
    // how many did; the others still give the figure.
    std::vector<double> handOvers;
    int handOverRuns = 0;
    const bool handOverBuilt = ProgramExists(ctx.product("portalix"));
    for (int i = 0; i < repeats; ++i) {
        for (auto& c : candidates) RunOnce(ctx, c);
        if (!handOverBuilt) continue;
        ++handOverRuns;
        const double ms = HandOverMs(ctx);
        if (ms >= 0) handOvers.push_back(ms);
    }
    for (auto& c : candidates) {
        const char* failed = "n/a (run failed)";
        c.into->completeMs =
            c.failed ? Figure::None(failed) : MedianFigure(c.completes, 1000, failed);
        // A program that ends at once leaves nothing to read its peak from.
        c.into->peakMb = MedianFigure(c.peaks, 1.0 / 1024, "n/a (ends at once)");
    }

    // The goal: pxbox's whole first screen within 1.5 times the floor's
    // first (and only) write, and ahead of both peers.
    std::optional<bool> pxboxMet;
    if (pxbox.completeMs.value && floor.completeMs.value) {
        pxboxMet = *pxbox.completeMs.value <= 1.5 * *floor.completeMs.value;
        for (const Startup* peer : {&dialog, &whiptail})
            if (peer->completeMs.value)
                pxboxMet = *pxboxMet && *pxbox.completeMs.value < *peer->completeMs.value;
    }
    for (const Startup* ours : {&pxbox, &portalix}) {
        bool first = true;
        for (const Startup* ref : {&floor, &dialog, &whiptail}) {
            std::string goal;
            std::optional<bool> met;
            if (first && ours == &pxbox) {
                goal = "<= 1.5x echo, < dialog, whiptail";
                met = pxboxMet;
            }
            table.add({first ? "4  start-up to a complete screen: " + ours->name : "",
                       first ? Format(ours->completeMs, "ms", 2) : "",
                       ref->name + ": " + Format(ref->completeMs, "ms", 2),
                       Ratio(ours->completeMs, ref->completeMs), Verdict(goal, met)});
            first = false;
        }
    }
    {
        const Figure handOver = !handOverBuilt ? Figure::None(kNotBuilt)
                                               : MedianFigure(handOvers, 1, "n/a (run failed)");
        std::optional<bool> met;
        if (handOver.value)
            met = *handOver.value <= 20 && handOvers.size() == static_cast<size_t>(handOverRuns);
        std::string shown = Format(handOver, "ms", 2);
        if (handOver.value && handOvers.size() < static_cast<size_t>(handOverRuns))
            shown += " (" + std::to_string(handOverRuns - static_cast<int>(handOvers.size())) +
                     " of " + std::to_string(handOverRuns) + " runs no menu)";
        table.add({"4  hand-over: Enter on the title to the calculator's whole menu", shown,
                   "balornix started alone: " + Format(calculator.completeMs, "ms", 2),
                   Ratio(handOver, calculator.completeMs), Verdict("<= 20 ms", met)});
    }
    for (const Startup* ours : {&pxbox, &portalix}) {
        bool first = true;
        for (const Startup* ref : {&dialog, &whiptail}) {
            std::string goal;
            std::optional<bool> met;
            if (ref == &dialog && ours == &pxbox) {
                goal = "<= dialog";
                if (ours->peakMb.value && ref->peakMb.value)
                    met = *ours->peakMb.value <= *ref->peakMb.value;
            }
            table.add({first ? "4  peak memory (own VmHWM): " + ours->name : "",
                       first ? Format(ours->peakMb, "MB", 2) : "",
                       ref->name + ": " + Format(ref->peakMb, "MB", 2),
                       Ratio(ours->peakMb, ref->peakMb), Verdict(goal, met)});
            first = false;
        }
    }
}

}  // namespace bench
