// A typed character in a line input: from the key written into the
// terminal to the last byte of its answer, and the bytes that answer
// takes against the cells it changes; beside dialog's input box, and in
// the calculator's field.
#include "bench_context.h"
#include "menu_run.h"
#include "page_history.h"

namespace bench {

namespace {

struct Typing {
    std::vector<double> ms, bytes, cells;
};

// `prelude`: keys that open the field.
Typing Type(const LaunchOptions& options, int keys, const std::string& prelude = "") {
    Typing t;
    PtySession s(options);
    if (!s.started() || !s.waitBytes(1, 5) || !s.waitQuiet(0.25, 5)) return t;
    if (!prelude.empty()) {
        s.send(prelude);
        if (!s.waitQuiet(0.25, 5)) return t;
    }
    for (int i = 0; i < keys && !s.exited(); ++i) {
        const double sent = s.now();
        s.send(std::string(1, static_cast<char>('a' + i % 26)));
        // A pause after each answer, so every key comes after a quiet spell.
        s.waitQuiet(0.03, 1);
        Traffic answer = TrafficBetween(s.chunks(), sent, 1e9);
        if (answer.bytes == 0) continue;
        t.ms.push_back((answer.last - sent) * 1000);
        t.bytes.push_back(static_cast<double>(answer.bytes));
        t.cells.push_back(DifferentCells(PageAt(s.chunks(), sent), PageAt(s.chunks(), 1e9)));
    }
    s.send("\x1b");
    s.finish(2);
    return t;
}

}  // namespace

void AddLineInput(const BenchContext& ctx, ReportTable& table) {
    const int keys = ctx.quick ? 20 : 38;  // within the field: no scrolling
    auto measure = [&](const LaunchOptions& o, bool available, const char* why) {
        struct Figures {
            Figure median, bytes, cells;
        } f{Figure::None(why), Figure::None(why), Figure::None(why)};
        if (!available) return f;
        Typing t = Type(o, keys, o.argv[0] == ctx.product("balornix") ? "\r" : "");
        if (t.ms.size() < static_cast<size_t>(keys) / 2) {
            f.median = f.bytes = f.cells = Figure::None("n/a (run failed)");
            return f;
        }
        f.median = Figure::Of(Median(t.ms));
        f.bytes = Figure::Of(Median(t.bytes));
        f.cells = Figure::Of(Median(t.cells));
        return f;
    };
    LaunchOptions ours;
    ours.argv = {ctx.tool("line_input_keys")};
    LaunchOptions dialog;
    dialog.argv = {ctx.dialog, "--stdout", "--inputbox", "Formula", "8", "50"};
    dialog.stdoutToPipe = true;
    auto o = measure(ours, ProgramExists(ctx.tool("line_input_keys")), kNotBuilt);
    auto d = measure(dialog, !ctx.dialog.empty(), kNotInstalled);
    // The calculator's molecular mass field, which shows counts lowered.
    LaunchOptions calculator;
    calculator.argv = {ctx.product("balornix")};
    auto c = measure(calculator, ProgramExists(ctx.product("balornix")), kNotBuilt);

    for (auto [name, f] : {std::pair{"line input", &o}, {"calculator field", &c}}) {
        std::optional<bool> met;
        if (f->median.value) met = *f->median.value < 1;
        const std::string row = std::string("7  ") + name;
        table.add({row + ", typed key x" + std::to_string(keys) + ": median",
                   Format(f->median, "ms", 2), "dialog --inputbox: " + Format(d.median, "ms", 2),
                   Ratio(f->median, d.median), Verdict("median < 1 ms", met)});
        table.add({row + ": bytes per key", Format(f->bytes, "B", 0),
                   "dialog --inputbox: " + Format(d.bytes, "B", 0), Ratio(f->bytes, d.bytes), ""});
        table.add({row + ": cells changed per key", Format(f->cells, "", 0),
                   "dialog --inputbox: " + Format(d.cells, "", 0), "", ""});
    }
}

}  // namespace bench
