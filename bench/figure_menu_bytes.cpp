// Bytes to the terminal for a menu of twenty items, five Downs and Enter:
// pxbox against ncurses drawing the same pages, dialog and whiptail.
#include <cstdio>

#include "bench_context.h"
#include "menu_run.h"
#include "page_history.h"

namespace bench {

namespace {

// From the first item five Downs lead to the sixth, which is why the answer checked at the end is
// 6. Change both together.
constexpr int kDowns = 5;

struct Measured {
    std::string name;
    Figure drawBytes, downBytes;
    std::string writes;
};

// Runs one program and turns its traffic into figures. A program that is not available is never
// started, and why fills its cells. The run is handed to keep only on success, so after a failure
// the caller's MenuRun is unchanged and its pages are still empty.
Measured Measure(const std::string& name, const LaunchOptions& options, bool available,
                 const char* why, MenuRun* keep = nullptr) {
    Measured m{name, Figure::None(why), Figure::None(why), why};
    if (!available) return m;
    MenuRun run = RunMenu(options, kDowns);
    if (!run.ok) {
        m.drawBytes = m.downBytes = Figure::None("n/a (run failed)");
        m.writes = "n/a (run failed)";
        return m;
    }
    m.drawBytes = Figure::Of(static_cast<double>(run.draw.bytes));
    m.downBytes = Figure::Of(static_cast<double>(run.downs.bytes));
    m.writes = std::to_string(run.draw.writes) + " + " + std::to_string(run.downs.writes);
    // Must come after the figures above, since the move empties run.
    if (keep) *keep = std::move(run);
    return m;
}

}  // namespace

void AddMenuBytes(const BenchContext& ctx, ReportTable& table) {
    auto items = MenuItems(20);
    MenuRun ours;
    bool haveOurs = ProgramExists(ctx.product("pxbox"));
    Measured pxbox = Measure("pxbox", PxboxList(ctx, items), haveOurs, kNotBuilt, &ours);

    // ncurses draws the very pages pxbox showed, one per key.
    Measured curses{"ncurses replay", Figure::None(kNotBuilt), Figure::None(kNotBuilt), kNotBuilt};
    // Pages exist only after a successful pxbox run, so pxbox has to be measured before the
    // replay.
    if (!ours.pages.empty()) {
        std::string pages = ctx.workDir + "/menu.pages";
        WritePages(pages, ours.pages);
        LaunchOptions o;
        o.argv = {ctx.tool("ncurses_replay"), pages, "--step"};
        MenuRun replay;
        curses = Measure("ncurses replay", o, true, "", &replay);
        // Checks that the replay really showed the same pages, up to the shorter of the two lists.
        // A difference is only noted on standard error; the byte counts still go into the table.
        for (size_t i = 0; i < replay.pages.size() && i < ours.pages.size(); ++i) {
            if (int n = DifferentCells(replay.pages[i], ours.pages[i])) {
                std::fprintf(stderr, "note: ncurses replay of menu page %zu differs in %d cells\n",
                             i, n);
            }
        }
    }
    Measured dialog =
        Measure("dialog --menu", DialogMenu(ctx, items), !ctx.dialog.empty(), kNotInstalled);
    Measured whiptail =
        Measure("whiptail --menu", WhiptailMenu(ctx, items), !ctx.whiptail.empty(), kNotInstalled);

    struct Part {
        const char* label;
        // A pointer to member picks the figure, so one loop serves both the drawing and the Downs.
        Figure Measured::*field;
    };
    for (Part part : {Part{"3b pxbox list 20 items: bytes to draw", &Measured::drawBytes},
                      Part{"3b pxbox list: bytes for 5 Downs", &Measured::downBytes}}) {
        const Figure& o = pxbox.*part.field;
        bool first = true;
        for (const Measured* ref : {&curses, &dialog, &whiptail}) {
            const Figure& r = ref->*part.field;
            std::optional<bool> met;
            std::string goal;
            if (ref == &curses) {
                goal = "<= ncurses";
                // Against ncurses a tie passes; against the others pxbox may send at most half. If
                // each reference sent 400 bytes, pxbox would need 400 or fewer here and 200 or
                // fewer below. Without both figures met stays empty.
                if (o.value && r.value) met = *o.value <= *r.value;
            } else {
                // Cuts the name at its first blank, so "dialog --menu" becomes "dialog".
                goal = "<= half of " + ref->name.substr(0, ref->name.find(' '));
                if (o.value && r.value) met = *o.value * 2 <= *r.value;
            }
            table.add({first ? part.label : "", first ? Format(o, "B", 0) : "",
                       ref->name + ": " + Format(r, "B", 0), Ratio(o, r), Verdict(goal, met)});
            first = false;
        }
    }
    bool first = true;
    for (const Measured* ref : {&curses, &dialog, &whiptail}) {
        table.add({first ? "3b pxbox list: writes (draw + Downs)" : "", first ? pxbox.writes : "",
                   ref->name + ": " + ref->writes, "", ""});
        first = false;
    }
    // The answer is compared with its line end. A wrong one means the Downs did not land where
    // expected, yet the rows already added stay.
    if (haveOurs && ours.ok && ours.result != "6\n") {
        std::fprintf(stderr, "note: pxbox list answered %s instead of 6\n", ours.result.c_str());
    }
}

}  // namespace bench
