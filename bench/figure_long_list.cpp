// A list of 200,000 items read from a file: the time until its first page
// is on the screen and the program's peak memory, pxbox against dialog's and
// whiptail's menus of the same items.  Their items must be arguments, so a
// shell with the stack limit lifted (which lifts the argument limit) hands
// them over; its start counts against them.  Whiptail takes minutes, so it
// is given up on after a limit.
#include <cstdio>
#include <fstream>

#include "bench_context.h"
#include "page_frames.h"
#include "vt_decoder.h"

namespace bench {

namespace {

constexpr int kItems = 200000;
constexpr int kPage = 12;  // a page that each program shows whole at 80x25

std::string ItemText(int k) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "item%06d", k);  // no blank: one word in the shell
    return buffer;
}

struct Measured {
    Figure screenMs, peakKb;
};

bool Shows(const Page& page, const std::string& text) {
    for (int row = 0; row < page.rows; ++row) {
        std::string line;
        for (int column = 0; column < page.columns; ++column) {
            const uint32_t glyph = page.at(row, column).glyph;
            line += glyph < 128 ? static_cast<char>(glyph) : '?';
        }
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// Runs `options` until the page shows the text of the first page's last
// item (curses programs send runs of a character as one repeat).
Measured Measure(const LaunchOptions& options, double limit) {
    Measured m{Figure::None("n/a (run failed)"), Figure::None("n/a (run failed)")};
    PtySession s(options);
    if (!s.started()) return m;
    const std::string marker = ItemText(kPage);
    portalix::vt::VtDecoder screen(options.rows, options.columns);
    size_t chunk = 0;
    while (!m.screenMs.value && s.now() < limit && !s.exited()) {
        s.waitBytes(s.totalBytes() + 1, limit - s.now());
        for (; chunk < s.chunks().size() && !m.screenMs.value; ++chunk) {
            screen.feed(s.chunks()[chunk].data);
            if (Shows(screen.page(), marker))
                m.screenMs = Figure::Of(s.chunks()[chunk].time * 1000);
        }
    }
    if (!m.screenMs.value) {
        const std::string waited = "> " + std::to_string(static_cast<int>(limit)) + " s";
        m.screenMs = Figure::None(s.exited() ? "n/a (ended)" : waited);
    }
    if (long kb = s.peakKb(); kb > 0) m.peakKb = Figure::Of(static_cast<double>(kb));
    s.send("\x1b");
    s.finish(2);
    return m;
}

LaunchOptions InShell(const std::string& command) {
    LaunchOptions o;
    o.argv = {"/bin/sh", "-c", "ulimit -s unlimited && exec " + command};
    return o;
}

}  // namespace

void AddLongList(const BenchContext& ctx, ReportTable& table) {
    const std::string file = ctx.workDir + "/items-200k", one = ctx.workDir + "/items-1";
    {
        std::ofstream out(file), single(one);
        for (int k = 1; k <= kItems; ++k) out << ItemText(k) << '\n';
        single << ItemText(1) << '\n';
    }
    const double itemKb = static_cast<double>(kItems) * (ItemText(1).size() + 1) / 1024;
    const double limit = ctx.quick ? 5 : 20;

    auto pxbox = [&](const std::string& items) {
        LaunchOptions o;
        o.argv = {ctx.product("pxbox"), "list", "--page", std::to_string(kPage), "--file", items};
        o.stdoutToPipe = true;
        return o;
    };
    Measured ours{Figure::None(kNotBuilt), Figure::None(kNotBuilt)};
    Figure oursOwnKb = Figure::None(kNotBuilt);
    if (ProgramExists(ctx.product("pxbox"))) {
        ours = Measure(pxbox(file), limit);
        // The memory the items take: the peak beyond that of a list of one.
        const Measured alone = Measure(pxbox(one), limit);
        if (ours.peakKb.value && alone.peakKb.value)
            oursOwnKb = Figure::Of(*ours.peakKb.value - *alone.peakKb.value);
    }
    const std::string words = " $(cat " + file + ")";
    Measured dialog{Figure::None(kNotInstalled), Figure::None(kNotInstalled)};
    if (!ctx.dialog.empty()) {
        LaunchOptions o = InShell(ctx.dialog + " --stdout --no-items --menu Choose 0 0 " +
                                  std::to_string(kPage) + words + " 2>/dev/null >/dev/null");
        dialog = Measure(o, limit);
    }
    Measured whiptail{Figure::None(kNotInstalled), Figure::None(kNotInstalled)};
    if (!ctx.whiptail.empty()) {
        // Each tag with an empty description.
        LaunchOptions o =
            InShell(ctx.whiptail + " --noitem --menu Choose 0 0 " + std::to_string(kPage) +
                    " $(sed \"s/\\$/ ''/\" " + file + ") 2>/dev/null");
        whiptail = Measure(o, limit);
    }

    bool first = true;
    for (auto [name, ref] : {std::pair{"dialog --menu", &dialog}, {"whiptail --menu", &whiptail}}) {
        std::optional<bool> met;
        if (ours.screenMs.value) met = *ours.screenMs.value <= 100;
        table.add({first ? "5 pxbox list 200,000 items (--file): first page on screen" : "",
                   first ? Format(ours.screenMs, "ms", 1) : "",
                   std::string(name) + ": " + Format(ref->screenMs, "ms", 1),
                   Ratio(ours.screenMs, ref->screenMs), first ? Verdict("<= 100 ms", met) : ""});
        first = false;
    }
    first = true;
    for (auto [name, ref] : {std::pair{"dialog --menu", &dialog}, {"whiptail --menu", &whiptail}}) {
        table.add({first ? "5 pxbox list 200,000 items: peak memory" : "",
                   first ? Format(ours.peakKb, "kB", 0) : "",
                   std::string(name) + ": " + Format(ref->peakKb, "kB", 0),
                   Ratio(ours.peakKb, ref->peakKb), ""});
        first = false;
    }
    std::optional<bool> met;
    if (oursOwnKb.value) met = *oursOwnKb.value <= 2 * itemKb;
    table.add({"5 pxbox list 200,000 items: memory beyond a list of one",
               Format(oursOwnKb, "kB", 0),
               "the items' own bytes: " + Format(Figure::Of(itemKb), "kB", 0),
               Ratio(oursOwnKb, Figure::Of(itemKb)), Verdict("<= 2x the items", met)});
}

}  // namespace bench
